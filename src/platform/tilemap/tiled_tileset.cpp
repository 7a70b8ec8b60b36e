#include "platform/tilemap/tiled_tileset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/registry.h"
#include "platform/tilemap/map_files.h"
#include "platform/tilemap/tiled_fields.h"
#include "platform/tilemap/tiled_properties.h"

namespace platform {

namespace {

bool readSurfaces(const Json& tileset, TiledTileset& out, std::string& error) {
    out.surfaces.assign(static_cast<size_t>(out.sheet.tileCount), TiledTileset::Surface::None);
    if (!tileset.contains("tiles")) return true;
    for (const Json& tile : tileset["tiles"]) {
        int index = -1;
        if (!ReadWholeField(tile, "id", 0, out.sheet.tileCount - 1, -1, index, error) || index < 0) {
            error = "tileset '" + out.name + "': a tile entry has no id of the tileset (0 to " + std::to_string(out.sheet.tileCount - 1) + ")";
            return false;
        }
        TiledProperties properties;
        if (!properties.Read(tile, error)) {
            error = "tileset '" + out.name + "', tile " + std::to_string(index) + ": " + error;
            return false;
        }
        auto& surface = out.surfaces[static_cast<size_t>(index)];
        if (properties.Flag("oneWay")) surface = TiledTileset::Surface::OneWay;
        else if (properties.Flag("solid")) surface = TiledTileset::Surface::Solid;
    }
    return true;
}

} // namespace

bool TiledTileset::Read(const Json& entry, const std::filesystem::path& mapFolder, TiledTileset& tileset, std::string& error) {
    int64_t firstId = 0;
    if (!ReadWholeField(entry, "firstgid", 1, maxTileId, 0, firstId, error)) return false;
    if (firstId < 1) {
        error = "a tileset entry needs a \"firstgid\" of 1 or more";
        return false;
    }
    Json external;
    const Json* fields = &entry;
    std::filesystem::path folder = mapFolder;
    if (entry.contains("source")) {
        const std::string source = entry["source"].is_string() ? entry["source"].get<std::string>() : std::string();
        std::filesystem::path path;
        if (!MapFilePath(mapFolder, source, path, error)) {
            error = "tileset " + error;
            return false;
        }
        std::error_code failure;
        if (!std::filesystem::is_regular_file(path, failure)) {
            error = "tileset '" + source + "' not found (" + path.string() + ")";
            return false;
        }
        if (!DataFolder::ReadJson(path, external, error)) return false;
        fields = &external;
        folder = path.parent_path();
    }
    tileset.name = fields->value("name", std::string("unnamed"));
    if (!ReadSheet(*fields, folder, static_cast<uint32_t>(firstId), tileset, error)) {
        error = "tileset '" + tileset.name + "': " + error;
        return false;
    }
    return readSurfaces(*fields, tileset, error);
}

bool TiledTileset::ReadSheet(const Json& fields, const std::filesystem::path& folder, uint32_t firstId, TiledTileset& tileset, std::string& error) {
    if (!fields.contains("image") || !fields["image"].is_string()) {
        error = "the tileset is made of separate images; only tilesets cut from one picture are supported";
        return false;
    }
    const std::string image = fields["image"].get<std::string>();
    std::filesystem::path picturePath;
    if (!MapFilePath(folder, image, picturePath, error)) {
        error = "image " + error;
        return false;
    }
    std::error_code failure;
    if (!std::filesystem::is_regular_file(picturePath, failure)) {
        error = "image '" + image + "' not found (" + picturePath.string() + ")";
        return false;
    }
    TileSheet& sheet = tileset.sheet;
    sheet.firstId = firstId;
    const int64_t maxCount = std::min<int64_t>(map_caps::tilesetTiles, int64_t{maxTileId} - firstId + 1);
    if (!ReadWholeField(fields, "tilewidth", 1, map_caps::tileSide, 0, sheet.tileWidth, error) ||
        !ReadWholeField(fields, "tileheight", 1, map_caps::tileSide, 0, sheet.tileHeight, error) ||
        !ReadWholeField(fields, "margin", 0, map_caps::imageSide, 0, sheet.margin, error) ||
        !ReadWholeField(fields, "spacing", 0, map_caps::imageSide, 0, sheet.spacing, error) ||
        !ReadWholeField(fields, "columns", 1, map_caps::tilesetTiles, 0, sheet.columns, error) ||
        !ReadWholeField(fields, "tilecount", 1, maxCount, 0, sheet.tileCount, error))
        return false;
    if (sheet.tileWidth <= 0 || sheet.tileHeight <= 0 || sheet.columns <= 0 || sheet.tileCount <= 0) {
        error = "a tileset needs a positive \"tilewidth\", \"tileheight\", \"columns\" and \"tilecount\"";
        return false;
    }
    sheet.texture = MapPicture(picturePath, error);
    if (!sheet.texture) return false;
    // In 64 bits: every factor is capped, so no product overflows.
    auto extent = [&](int64_t count, int64_t tile) { return int64_t{sheet.margin} + count * tile + (count - 1) * sheet.spacing; };
    const int64_t rows = (int64_t{sheet.tileCount} + sheet.columns - 1) / sheet.columns;
    if (extent(sheet.columns, sheet.tileWidth) > sheet.texture->width() || extent(rows, sheet.tileHeight) > sheet.texture->height()) {
        error = "its tiles do not fit in image '" + image + "'";
        return false;
    }
    return true;
}

TiledTileset::Surface TiledTileset::SurfaceOf(uint32_t id) const {
    const auto index = static_cast<size_t>(id - sheet.firstId);
    return index < surfaces.size() ? surfaces[index] : Surface::None;
}

} // namespace platform
