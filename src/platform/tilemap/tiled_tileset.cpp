/*
 * Turns one tileset entry of a map into a sheet and a surface per tile. Read takes the first id
 * from the map, the remaining fields from the entry itself or the file it names, then the picture,
 * the grid and finally the surfaces, and returns false at the first step that fails. The output
 * may be partly filled by then, so it counts only after a true result. SurfaceOf relies on the
 * first id and the surfaces that Read stored together.
 */
#include "platform/tilemap/tiled_tileset.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/registry.h"
#include "platform/render/bitmap.h"
#include "platform/tilemap/tiled_properties.h"

namespace platform {

namespace {

/// Tileset pictures by file, read once for the process: maps that share a tileset share it.
TextureRef tilesetPicture(const std::filesystem::path& path, std::string& error) {
    static std::unordered_map<std::string, TextureRef> pictures;
    // Normalising lets two spellings share one picture: "maps/../art/a.png" and "art/a.png" give
    // the same key. It works on the text alone, so symbolic links are not resolved.
    const std::string key = path.lexically_normal().string();
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    Bitmap pixels;
    if (!LoadImageFile(path, pixels, error)) return nullptr;
    auto texture = std::make_shared<const Texture>(path.filename().string(), std::move(pixels));
    // Reached only after a successful load, so a file that failed is tried again on the next call.
    pictures.emplace(key, texture);
    return texture;
}

// A missing value, or one that is not an integer such as 16.0 or "16", gives the fallback. Callers
// pass a fallback their range check rejects where the value is required, and 0 where it is
// optional.
int readCount(const Json& json, const char* key, int fallback) {
    return json.contains(key) && json[key].is_number_integer() ? json[key].get<int>() : fallback;
}

bool readSurfaces(const Json& tileset, TiledTileset& out, std::string& error) {
    // Tiles without an entry under "tiles" keep None. The size must equal the tile count, since
    // the loop below indexes with ids checked against that count.
    out.surfaces.assign(static_cast<size_t>(out.sheet.tileCount), TiledTileset::Surface::None);
    if (!tileset.contains("tiles")) return true;
    for (const Json& tile : tileset["tiles"]) {
        const int index = readCount(tile, "id", -1);
        if (index < 0 || index >= out.sheet.tileCount) {
            error = "tileset '" + out.name + "': a tile entry has no id of the tileset (0 to " + std::to_string(out.sheet.tileCount - 1) + ")";
            return false;
        }
        TiledProperties properties;
        if (!properties.Read(tile, error)) {
            error = "tileset '" + out.name + "', tile " + std::to_string(index) + ": " + error;
            return false;
        }
        auto& surface = out.surfaces[static_cast<size_t>(index)];
        // Tested first, so a tile with both properties is OneWay.
        if (properties.Flag("oneWay")) surface = TiledTileset::Surface::OneWay;
        else if (properties.Flag("solid")) surface = TiledTileset::Surface::Solid;
    }
    return true;
}

} // namespace

bool TiledTileset::Read(const Json& entry, const std::filesystem::path& mapFolder, TiledTileset& tileset, std::string& error) {
    // Read from the map's entry even when the tileset has its own file, because the map decides
    // where its ids begin.
    const int firstId = readCount(entry, "firstgid", 0);
    if (firstId < 1) {
        error = "a tileset entry needs a \"firstgid\" of 1 or more";
        return false;
    }
    // Declared outside the block below because `fields` may point at it until the end of the
    // method.
    Json external;
    const Json* fields = &entry;
    std::filesystem::path folder = mapFolder;
    if (entry.contains("source")) {
        // A source that is not a string ends in the "not found" error below instead of an
        // exception.
        const std::string source = entry["source"].is_string() ? entry["source"].get<std::string>() : std::string();
        const std::filesystem::path path = mapFolder / source;
        std::error_code failure;
        if (source.empty() || !std::filesystem::is_regular_file(path, failure)) {
            error = "tileset '" + source + "' not found (" + path.string() + ")";
            return false;
        }
        if (!DataFolder::ReadJson(path, external, error)) return false;
        fields = &external;
        // The image path is relative to the file that names it, which may lie in another folder
        // than the map.
        folder = path.parent_path();
    }
    tileset.name = fields->value("name", std::string("unnamed"));
    if (!fields->contains("image") || !(*fields)["image"].is_string()) {
        error = "tileset '" + tileset.name + "' is made of separate images; only tilesets cut from one picture are supported";
        return false;
    }
    const std::string image = (*fields)["image"].get<std::string>();
    const std::filesystem::path picturePath = folder / image;
    std::error_code failure;
    if (!std::filesystem::is_regular_file(picturePath, failure)) {
        error = "tileset '" + tileset.name + "': image '" + image + "' not found (" + picturePath.string() + ")";
        return false;
    }
    TileSheet& sheet = tileset.sheet;
    sheet.texture = tilesetPicture(picturePath, error);
    if (!sheet.texture) return false;
    sheet.firstId = static_cast<uint32_t>(firstId);
    sheet.tileWidth = readCount(*fields, "tilewidth", 0);
    sheet.tileHeight = readCount(*fields, "tileheight", 0);
    sheet.margin = readCount(*fields, "margin", 0);
    sheet.spacing = readCount(*fields, "spacing", 0);
    sheet.columns = readCount(*fields, "columns", 0);
    sheet.tileCount = readCount(*fields, "tilecount", 0);
    if (sheet.tileWidth <= 0 || sheet.tileHeight <= 0 || sheet.columns <= 0 || sheet.tileCount <= 0) {
        error = "tileset '" + tileset.name + "' needs a positive \"tilewidth\", \"tileheight\", \"columns\" and \"tilecount\"";
        return false;
    }
    // Rounds up so that a partly filled last row counts: 10 tiles in 4 columns give (10 + 3) / 4 =
    // 3 rows.
    const int rows = (sheet.tileCount + sheet.columns - 1) / sheet.columns;
    // Spacing lies between tiles, so there is one gap fewer than tiles: margin 1, 4 columns of 16
    // pixels and spacing 2 need 1 + 64 + 6 = 71 pixels of width.
    if (sheet.margin + sheet.columns * sheet.tileWidth + (sheet.columns - 1) * sheet.spacing > sheet.texture->width() ||
        sheet.margin + rows * sheet.tileHeight + (rows - 1) * sheet.spacing > sheet.texture->height()) {
        error = "tileset '" + tileset.name + "': its tiles do not fit in image '" + image + "'";
        return false;
    }
    return readSurfaces(*fields, tileset, error);
}

TiledTileset::Surface TiledTileset::SurfaceOf(uint32_t id) const {
    // The subtraction is unsigned, so an id below the first one wraps to a huge index and fails
    // the bound check: id 3 with first id 5 gives 4294967294, hence None.
    const auto index = static_cast<size_t>(id - sheet.firstId);
    return index < surfaces.size() ? surfaces[index] : Surface::None;
}

} // namespace platform
