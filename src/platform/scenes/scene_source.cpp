#include "platform/scenes/scene_source.h"

#include <filesystem>

#include "platform/core/data_folder.h"
#include "platform/core/scene_file.h"

namespace platform {

std::string SceneSource::PathOf(std::string_view name) {
    const std::string scene = SceneFile::PathOf(name);
    std::error_code failure;
    if (std::filesystem::exists(scene, failure)) return scene;
    const auto map = DataFolder::Resolve("maps/" + std::string(name) + ".tmj");
    return std::filesystem::exists(map, failure) ? map.string() : scene;
}

bool SceneSource::Read(std::string_view name, std::string& error) {
    m_path = PathOf(name);
    m_map.reset();
    m_document = Json();
    if (std::filesystem::path(m_path).extension() != ".tmj") return DataFolder::ReadJson(m_path, m_document, error);
    m_map.emplace();
    return m_map->Read(m_path, error);
}

const Json& SceneSource::document() const { return m_map ? m_map->document() : m_document; }

void SceneSource::Complete(std::vector<std::unique_ptr<GameObject>>& roots) const {
    if (m_map) m_map->Complete(roots);
}

} // namespace platform
