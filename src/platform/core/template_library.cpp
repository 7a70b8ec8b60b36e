/*
 * Builds a template from its file on the first request and keeps it, so later requests return the
 * same object. Building goes through SceneFile, which asks the current engine's library again for
 * templates used inside.
 */
#include "platform/core/template_library.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_file.h"

namespace platform {

TemplateLibrary::TemplateLibrary() = default;
TemplateLibrary::~TemplateLibrary() = default;

GameObject* TemplateLibrary::Get(std::string_view name, std::string& error) {
    const std::string key(name);
    if (const auto found = m_originals.find(key); found != m_originals.end()) return found->second.get();
    // If A uses B and B uses A, Get("A") leads to Get("B") and back to Get("A"), which finds "A"
    // still loading.
    if (std::find(m_loading.begin(), m_loading.end(), key) != m_loading.end()) {
        error = "template '" + key + "' refers to itself";
        return nullptr;
    }
    std::filesystem::path path;
    if (!DataFolder::FindAsset("template", "templates", key, ".json", path, error)) return nullptr;
    Json document;
    if (!DataFolder::ReadJson(path, document, error)) return nullptr;

    m_loading.push_back(key);
    std::vector<std::unique_ptr<GameObject>> roots;
    const bool built = SceneFile::Build(document, path.string(), roots, error);
    // Removed on failure too; a failed template is not kept, so the next request reads its file
    // again.
    m_loading.pop_back();
    if (!built) return nullptr;
    if (roots.size() != 1) {
        error = path.string() + ": a template holds exactly one top object, not " + std::to_string(roots.size());
        return nullptr;
    }
    GameObject* original = roots.front().get();
    m_originals.emplace(key, std::move(roots.front()));
    return original;
}

void TemplateLibrary::Clear() {
    m_originals.clear();
    m_loading.clear();
}

} // namespace platform
