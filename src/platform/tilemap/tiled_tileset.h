#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/render/tile_sheet.h"

namespace platform {

/// A tileset of a map: the sheet its tiles are drawn from, and what each tile is to physics.
/// A tile with the bool property "solid" collides; one with "oneWay" is a platform that bodies
/// pass from below and land on from above.
struct TiledTileset {
    enum class Surface : uint8_t { None, Solid, OneWay };

    std::string name;
    TileSheet sheet;
    /// By tile index in the tileset.
    std::vector<Surface> surfaces;

    /// Reads a map's tileset entry: the tileset inline, or its file named by "source"
    /// (relative to `mapFolder`); false with `error` naming the tileset.
    static bool Read(const Json& entry, const std::filesystem::path& mapFolder, TiledTileset& tileset, std::string& error);

    Surface SurfaceOf(uint32_t id) const;

    /// The highest tile id: the top four bits of an id are its flip flags.
    static constexpr uint32_t maxTileId = 0x0FFFFFFF;

private:
    /// The picture and its grid; false with `error` naming the field at fault.
    static bool ReadSheet(const Json& fields, const std::filesystem::path& folder, uint32_t firstId, TiledTileset& tileset, std::string& error);
};

} // namespace platform
