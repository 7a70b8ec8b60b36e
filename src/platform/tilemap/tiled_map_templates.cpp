#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/render/tile_layer_renderer.h"
#include "platform/tilemap/map_files.h"
#include "platform/tilemap/template_xml.h"
#include "platform/tilemap/tiled_map.h"

namespace platform {

namespace {

/// `base` with the fields of `over` in place of its own; properties by name, so that an object
/// keeps its template's properties and changes some, as the editor shows them.
Json overridden(Json base, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (it.key() == "template") continue;
        if (it.key() != "properties" || !base.contains("properties") || !base["properties"].is_array() || !it.value().is_array()) {
            base[it.key()] = it.value();
            continue;
        }
        Json& properties = base["properties"];
        for (const Json& property : it.value()) {
            const auto same = std::find_if(properties.begin(), properties.end(), [&](const Json& p) {
                return p.is_object() && property.is_object() && p.value("name", Json()) == property.value("name", Json());
            });
            if (same != properties.end()) *same = property;
            else properties.push_back(property);
        }
    }
    return base;
}

} // namespace

bool TiledMap::ExpandTemplates(Json& layers, std::string& error) {
    for (Json& layer : layers) {
        if (!layer.is_object()) continue;
        bool expanded = true;
        if (layer.contains("layers") && layer["layers"].is_array()) expanded = ExpandTemplates(layer["layers"], error);
        if (expanded && layer.contains("objects") && layer["objects"].is_array()) {
            for (Json& object : layer["objects"]) {
                if (!object.is_object() || !object.contains("template")) continue;
                const Json* base = TemplateObject(object["template"], error);
                if (!base) {
                    error = "object '" + ObjectName(object) + "' (id " + std::to_string(IdOf(object)) + "): " + error;
                    expanded = false;
                    break;
                }
                object = overridden(*base, object);
            }
        }
        if (!expanded) {
            error = "layer '" + LayerName(layer) + "': " + error;
            return false;
        }
    }
    return true;
}

const Json* TiledMap::TemplateObject(const Json& name, std::string& error) {
    const std::string written = name.is_string() ? name.get<std::string>() : std::string();
    std::filesystem::path path;
    if (!MapFilePath(m_folder, written, path, error)) {
        error = "template " + error;
        return nullptr;
    }
    const std::string key = path.lexically_normal().string();
    if (const auto found = m_templates.find(key); found != m_templates.end()) return &found->second;

    const std::string extension = path.extension().string();
    Json read;
    std::string text;
    std::string problem;
    if (!DataFolder::Exists(path, problem)) {
        error = "template '" + written + "' not found (" + path.string() + ")";
        return nullptr;
    }
    const bool parsed = extension == ".tj"   ? DataFolder::ReadJson(path, read, error)
                        : extension == ".tx" ? DataFolder::ReadText(path, text, error) && ReadTemplateXml(text, read, error)
                                             : false;
    if (!parsed) {
        if (extension != ".tj" && extension != ".tx") error = "an object template of the editor is a .tx or a .tj file";
        error = "template '" + written + "': " + error;
        return nullptr;
    }
    if (!read.is_object() || !read.contains("object") || !read["object"].is_object()) {
        error = "template '" + written + "' holds no \"object\"";
        return nullptr;
    }
    Json object = read["object"];
    object.erase("id");
    // A tile template's tileset joins the map's, after its ids.
    if (object.contains("gid") && read.contains("tileset")) {
        if (!JoinTemplateTileset(read["tileset"], path.parent_path(), object, error)) {
            error = "template '" + written + "': " + error;
            return nullptr;
        }
    }
    return &m_templates.emplace(key, std::move(object)).first->second;
}

bool TiledMap::JoinTemplateTileset(const Json& entry, const std::filesystem::path& folder, Json& object, std::string& error) {
    const auto gid = wholeNumberOf(object["gid"]);
    const auto first = entry.is_object() && entry.contains("firstgid") ? wholeNumberOf(entry["firstgid"]) : std::nullopt;
    if (!gid || !first || *gid < 0 || *gid > UINT32_MAX || *first < 1) {
        error = "its \"gid\" and its tileset's \"firstgid\" must be tile ids";
        return false;
    }
    uint32_t next = 1;
    for (const TiledTileset& tileset : m_tilesets) next = std::max(next, tileset.firstId + static_cast<uint32_t>(tileset.tileCount));
    Json placed = entry;
    placed["firstgid"] = next;
    TiledTileset tileset;
    if (!TiledTileset::Read(placed, folder, tileset, error)) return false;
    const auto flags = static_cast<uint32_t>(*gid) & TileLayerRenderer::flagBits;
    const uint32_t id = static_cast<uint32_t>(*gid) & ~TileLayerRenderer::flagBits;
    object["gid"] = flags | (id - static_cast<uint32_t>(*first) + next);
    m_tilesets.push_back(std::move(tileset));
    std::sort(m_tilesets.begin(), m_tilesets.end(), [](const auto& a, const auto& b) { return a.firstId > b.firstId; });
    return true;
}

} // namespace platform
