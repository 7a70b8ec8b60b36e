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

/// A picture a tileset names, as a texture; nullptr with `error` set.
TextureRef tilesetPicture(const std::filesystem::path& folder, const std::string& image, std::string& error) {
    std::filesystem::path path;
    if (!MapFilePath(folder, image, path, error)) {
        error = "image " + error;
        return nullptr;
    }
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) {
        error = "image '" + image + "' not found (" + path.string() + ")";
        return nullptr;
    }
    return MapPicture(path, error);
}

/// The collision shapes drawn on a tile: its "objectgroup".
bool readShapes(const Json& tile, std::vector<TiledTileset::Shape>& shapes, std::string& error) {
    if (!tile.contains("objectgroup")) return true;
    const Json& group = tile["objectgroup"];
    if (!group.is_object() || !group.value("objects", Json::array()).is_array()) {
        error = "\"objectgroup\" must hold a list \"objects\"";
        return false;
    }
    for (const Json& object : group.value("objects", Json::array())) {
        TiledTileset::Shape shape;
        if (!object.is_object() || !ReadPixelField(object, "x", shape.at.x, error) || !ReadPixelField(object, "y", shape.at.y, error) ||
            !ReadRealField(object, "width", 0.0, map_caps::coordinate, 0.0, shape.size.x, error) ||
            !ReadRealField(object, "height", 0.0, map_caps::coordinate, 0.0, shape.size.y, error)) {
            if (!object.is_object()) error = "a collision shape must be a record, got " + describeJson(object);
            return false;
        }
        if (object.contains("polygon")) {
            shape.kind = TiledTileset::Shape::Kind::Polygon;
            for (const Json& point : object["polygon"]) {
                Vector2 corner(0.0f);
                if (!ReadPixelField(point, "x", corner.x, error) || !ReadPixelField(point, "y", corner.y, error)) return false;
                shape.points.push_back(corner);
            }
            if (shape.points.size() < 3) continue;
        } else if (object.value("ellipse", false)) {
            shape.kind = TiledTileset::Shape::Kind::Ellipse;
        } else if (shape.size.x <= 0.0f || shape.size.y <= 0.0f) {
            // Points and lines have no area to collide with.
            continue;
        }
        shapes.push_back(std::move(shape));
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
        if (path.extension() == ".tsx") {
            error = "tileset '" + source + "' is saved in the editor's XML format; save it as JSON (.tsj)";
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
    tileset.firstId = static_cast<uint32_t>(firstId);
    const bool collection = !fields->contains("image");
    if (!(collection ? ReadCollection(*fields, folder, tileset, error) : ReadSheet(*fields, folder, tileset, error)) || !ReadTiles(*fields, tileset, error)) {
        error = "tileset '" + tileset.name + "': " + error;
        return false;
    }
    return true;
}

bool TiledTileset::ReadSheet(const Json& fields, const std::filesystem::path& folder, TiledTileset& tileset, std::string& error) {
    if (!fields["image"].is_string()) {
        error = "\"image\" must name a picture, got " + describeJson(fields["image"]);
        return false;
    }
    const std::string image = fields["image"].get<std::string>();
    TileSheet sheet;
    sheet.firstId = tileset.firstId;
    const int64_t maxCount = std::min<int64_t>(map_caps::tilesetTiles, int64_t{maxTileId} - tileset.firstId + 1);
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
    sheet.texture = tilesetPicture(folder, image, error);
    if (!sheet.texture) return false;
    // In 64 bits: every factor is capped, so no product overflows.
    auto extent = [&](int64_t count, int64_t tile) { return int64_t{sheet.margin} + count * tile + (count - 1) * sheet.spacing; };
    const int64_t rows = (int64_t{sheet.tileCount} + sheet.columns - 1) / sheet.columns;
    if (extent(sheet.columns, sheet.tileWidth) > sheet.texture->width() || extent(rows, sheet.tileHeight) > sheet.texture->height()) {
        error = "its tiles do not fit in image '" + image + "'";
        return false;
    }
    tileset.tileCount = sheet.tileCount;
    tileset.sheets.push_back(std::move(sheet));
    return true;
}

bool TiledTileset::ReadCollection(const Json& fields, const std::filesystem::path& folder, TiledTileset& tileset, std::string& error) {
    const Json& tiles = fields.contains("tiles") ? fields["tiles"] : Json::array();
    if (!tiles.is_array() || tiles.size() > static_cast<size_t>(map_caps::tilesetTiles)) {
        error = "a tileset of separate pictures holds a list \"tiles\" of at most " + std::to_string(map_caps::tilesetTiles);
        return false;
    }
    const int64_t maxIndex = std::min<int64_t>(map_caps::tilesetTiles, int64_t{maxTileId} - tileset.firstId + 1) - 1;
    for (const Json& tile : tiles) {
        int index = -1;
        if (!ReadWholeField(tile, "id", 0, maxIndex, -1, index, error)) return false;
        if (index < 0 || !tile.contains("image") || !tile["image"].is_string()) {
            error = "each tile of a tileset of separate pictures needs an \"id\" and an \"image\", got " + describeJson(tile);
            return false;
        }
        TileSheet sheet;
        sheet.texture = tilesetPicture(folder, tile["image"].get<std::string>(), error);
        if (!sheet.texture) {
            error = "tile " + std::to_string(index) + ": " + error;
            return false;
        }
        sheet.firstId = tileset.firstId + static_cast<uint32_t>(index);
        sheet.tileCount = 1;
        sheet.tileWidth = sheet.texture->width();
        sheet.tileHeight = sheet.texture->height();
        tileset.tileCount = std::max(tileset.tileCount, index + 1);
        tileset.sheets.push_back(std::move(sheet));
    }
    std::sort(tileset.sheets.begin(), tileset.sheets.end(), [](const TileSheet& a, const TileSheet& b) { return a.firstId < b.firstId; });
    return true;
}

bool TiledTileset::ReadTiles(const Json& fields, TiledTileset& tileset, std::string& error) {
    const auto count = static_cast<size_t>(tileset.tileCount);
    tileset.surfaces.assign(count, Surface::None);
    tileset.shapes.assign(count, {});
    if (!fields.contains("tiles")) return true;
    if (!fields["tiles"].is_array()) {
        error = "\"tiles\" must be a list";
        return false;
    }
    for (const Json& tile : fields["tiles"]) {
        int index = -1;
        if (!ReadWholeField(tile, "id", 0, tileset.tileCount - 1, -1, index, error) || index < 0) {
            error = "a tile entry has no id of the tileset (0 to " + std::to_string(tileset.tileCount - 1) + ")";
            return false;
        }
        TiledProperties properties;
        if (!properties.Read(tile, error) || !readShapes(tile, tileset.shapes[static_cast<size_t>(index)], error)) {
            error = "tile " + std::to_string(index) + ": " + error;
            return false;
        }
        auto& surface = tileset.surfaces[static_cast<size_t>(index)];
        if (properties.Flag("oneWay")) surface = Surface::OneWay;
        else if (properties.Flag("solid")) surface = Surface::Solid;
    }
    return true;
}

TiledTileset::Surface TiledTileset::SurfaceOf(uint32_t id) const { return Holds(id) ? surfaces[id - firstId] : Surface::None; }

const std::vector<TiledTileset::Shape>& TiledTileset::ShapesOf(uint32_t id) const {
    static const std::vector<Shape> none;
    return Holds(id) ? shapes[id - firstId] : none;
}

const TileSheet* TiledTileset::SheetOf(uint32_t id) const {
    const auto after = std::upper_bound(sheets.begin(), sheets.end(), id, [](uint32_t wanted, const TileSheet& sheet) { return wanted < sheet.firstId; });
    if (after == sheets.begin()) return nullptr;
    const TileSheet& sheet = *(after - 1);
    return sheet.Holds(id) ? &sheet : nullptr;
}

} // namespace platform
