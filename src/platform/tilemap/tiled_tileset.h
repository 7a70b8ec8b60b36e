#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/render/tile_sheet.h"

namespace platform {

/// A tileset of a map: the pictures its tiles are drawn from (one picture cut into a grid, or
/// a collection of separate pictures of any size, one per tile), and what each tile is to
/// physics. A tile with the bool property "solid" collides as a whole; one with "oneWay" is a
/// platform that bodies pass from below and land on from above; the shapes drawn on a tile in
/// the editor's collision editor collide as drawn.
struct TiledTileset {
    enum class Surface : uint8_t { None, Solid, OneWay };

    /// A collision shape of a tile, in the tile's pixels from its top left (y down).
    struct Shape {
        enum class Kind : uint8_t { Box, Ellipse, Polygon };
        Kind kind = Kind::Box;
        /// A box's or ellipse's top left corner, or a polygon's first point.
        Vector2 at{0.0f};
        Vector2 size{0.0f};
        /// A polygon's corners from `at`.
        std::vector<Vector2> points;
    };

    std::string name;
    uint32_t firstId = 1;
    /// One past the highest tile index.
    int tileCount = 0;
    /// One sheet for a tileset cut from one picture; one a tile for a collection of pictures.
    std::vector<TileSheet> sheets;
    /// By tile index in the tileset.
    std::vector<Surface> surfaces;
    std::vector<std::vector<Shape>> shapes;

    /// Reads a map's tileset entry: the tileset inline, or its file named by "source"
    /// (relative to `mapFolder`); false with `error` naming the tileset.
    static bool Read(const Json& entry, const std::filesystem::path& mapFolder, TiledTileset& tileset, std::string& error);

    bool Holds(uint32_t id) const { return id >= firstId && id - firstId < static_cast<uint32_t>(tileCount); }
    Surface SurfaceOf(uint32_t id) const;
    const std::vector<Shape>& ShapesOf(uint32_t id) const;
    /// The sheet that draws the tile, or nullptr when the tileset has no picture for it.
    const TileSheet* SheetOf(uint32_t id) const;

    /// The highest tile id: the top four bits of an id are its flip flags.
    static constexpr uint32_t maxTileId = 0x0FFFFFFF;

private:
    /// The picture and its grid; false with `error` naming the field at fault.
    static bool ReadSheet(const Json& fields, const std::filesystem::path& folder, TiledTileset& tileset, std::string& error);
    /// A collection of pictures: each tile entry names its own.
    static bool ReadCollection(const Json& fields, const std::filesystem::path& folder, TiledTileset& tileset, std::string& error);
    /// The tiles' properties and collision shapes.
    static bool ReadTiles(const Json& fields, TiledTileset& tileset, std::string& error);
};

} // namespace platform
