/*
 * Turns an asset name into a path under the data folder, parses the file once and keeps the
 * document under that path. A failed parse is kept as nullptr, so it is logged once. ReadData
 * passes a DataReferences to the field readers and calls Check afterwards, which turns a scene
 * reference noted by Defer into an error.
 */
#include "platform/assets/assets.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_cache.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"

namespace platform {

namespace {

std::unique_ptr<Json> readJson(std::string_view file) {
    auto document = std::make_unique<Json>();
    std::string error;
    if (DataFolder::ReadJson(std::filesystem::path(file), *document, error)) return document;
    Log::Error(error);
    return nullptr;
}

/// Parsed files by their path, so that another data folder never answers from this one.
AssetCache<Json>& jsonFiles() {
    static AssetCache<Json> cache(readJson);
    return cache;
}

} // namespace

bool Assets::PathOf(std::string_view name, std::string_view extension, std::filesystem::path& path, std::string& error) {
    if (DataFolder::AssetPath("", name, extension, path, error)) return true;
    error = "the asset name " + error;
    return false;
}

const Json* Assets::LoadJson(std::string_view name) {
    std::filesystem::path path;
    std::string error;
    // A refused name never reaches the cache, so unlike a missing file it is logged on each call.
    if (!PathOf(name, ".json", path, error)) {
        Log::Error(error);
        return nullptr;
    }
    return jsonFiles().Get(path.string());
}

// Destroys the documents, so pointers from LoadJson must not be used afterwards.
void Assets::ClearCache() { jsonFiles().Clear(); }

void DataReferences::Defer(std::string path, std::function<std::string(GameObject&)>, std::string location) {
    // Only the first scene reference is kept, and its binding is dropped.
    if (!m_sceneReference.empty()) return;
    m_sceneReference = "\"" + path + "\" names a scene object, which data outside a scene cannot hold";
    m_location = std::move(location);
}

GameObject* DataReferences::Template(std::string_view name, std::string& error) {
    if (!Engine::exists()) {
        error = "template \"" + std::string(name) + "\" cannot be loaded before the engine runs";
        return nullptr;
    }
    return Engine::current().templates().Get(name, error);
}

void DataReferences::Check(ReadContext& context) const {
    // An earlier failure keeps its own message.
    if (context.failed() || m_sceneReference.empty()) return;
    context.SetLocation(m_location);
    context.Fail(m_sceneReference);
}

} // namespace platform
