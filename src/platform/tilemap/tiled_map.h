#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"
#include "platform/tilemap/cell_boxes.h"
#include "platform/tilemap/tile_layer_data.h"
#include "platform/tilemap/tile_shapes.h"
#include "platform/tilemap/tiled_tileset.h"

namespace platform {

class GameObject;
class TiledProperties;
struct TiledProperty;

/// A level drawn in the tile-map editor and saved as a JSON map (`data/maps/NAME.tmj`), read
/// into what a scene is built from.
///
/// Every layer becomes an object, in the map's order, holding what the layer holds: a tile
/// layer draws its tiles, and its solid and one-way tiles and its tiles' collision shapes
/// collide on the "Ground" layer; an image layer draws its picture as a background; an object
/// layer holds its objects (those placed from the editor's templates as the templates make
/// them); a group holds its layers. A hidden layer or object is an inactive object. The map's
/// (or an infinite map's chunks') lower left corner is the world's origin, and one tile is one
/// unit unless the map's property "pixelsPerUnit" says otherwise. A map without a camera, or
/// with a player and without controls, gets the levels' own. See docs/tiled-maps.md.
class TiledMap {
public:
    TiledMap();
    TiledMap(TiledMap&&) noexcept;
    TiledMap& operator=(TiledMap&&) noexcept;
    ~TiledMap();

    /// Reads the map file; false with `error` as one line naming the map, and the layer and
    /// object where the fault is.
    bool Read(const std::filesystem::path& path, std::string& error);
    /// The map's objects as a scene document, for `SceneBuilder`; the tiles are not in it.
    const Json& document() const { return m_document; }
    /// Gives the objects built from `document()` their tiles and tile colliders.
    void Complete(std::vector<std::unique_ptr<GameObject>>& roots) const;

    /// Map pixels per world unit.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    /// What a tile layer's object gets once it is built.
    struct TileLayer {
        /// Child indices from the top objects down to the layer's object.
        std::vector<size_t> where;
        std::vector<uint32_t> cells;
        int columns = 1;
        /// An image layer's own picture and the size it is drawn at, for the map's tilesets and tile size.
        std::vector<TileSheet> sheets;
        Vector2 cellSize{0.0f};
        std::vector<CellBox> solid;
        std::vector<CellBox> oneWay;
        /// The collision shapes drawn on its tiles.
        PlacedShapes shapes;
        Color color;
        Vector2 parallax{1.0f};
        int sortingOrder = 0;
    };

    /// What a group hands down to its layers.
    struct Inherited {
        std::string path;
        float opacity = 1.0f;
        Color tint;
        Vector2 parallax{1.0f};
    };

    /// A layer's or object's name in the scene; unnamed ones are named by their id.
    static std::string LayerName(const Json& layer);
    static std::string ObjectName(const Json& object);
    /// A text field of a record; empty when it has none (or something else than text).
    static std::string TextOf(const Json& record, const char* key);
    static int64_t IdOf(const Json& record);
    /// An object's class: "class" from 1.9 on, "type" before.
    static std::string ClassOf(const Json& object);

    bool ReadMap(Json& map, std::string& error);
    /// The grid's size: the map's, or for an infinite map what its chunks cover.
    bool ReadGridSize(const Json& map, std::string& error);
    bool MeasureLayers(const Json& layers, TileBounds& covered, std::string& error);
    bool ReadTilesets(const Json& map, std::string& error);
    void NameObjects(const Json& layers, const std::string& parentPath);
    /// Puts each object that names an object template of the editor (.tx, .tj) in the place of
    /// the template's object with the object's own fields over it.
    bool ExpandTemplates(Json& layers, std::string& error);
    /// The object of a template file (read once per map), or nullptr with `error` set.
    const Json* TemplateObject(const Json& name, std::string& error);
    /// Adds a tile template's tileset to the map's, its ids after theirs, and moves the
    /// template's tile id along with it.
    bool JoinTemplateTileset(const Json& entry, const std::filesystem::path& folder, Json& object, std::string& error);
    bool ReadLayers(const Json& layers, const Inherited& parent, std::vector<size_t> where, Json& objects, std::string& error);
    bool ReadLayer(const Json& layer, const Inherited& parent, const std::vector<size_t>& where, Json& object, std::string& error);
    bool ReadTileLayer(const Json& layer, const Inherited& inherited, const std::vector<size_t>& where, std::string& error);
    /// An image layer: its picture drawn at the layer's offset, repeated across the map when it says so.
    bool ReadImageLayer(const Json& layer, const Inherited& inherited, const std::vector<size_t>& where, Vector2 offset, Json& object,
                        std::string& error);
    /// Keeps tiles to be drawn, coloured and moved as their layer says, above those read before.
    void AddDrawnTiles(TileLayer tiles, const Inherited& inherited);
    /// Finds each cell's tileset and what its tile is to physics; false for a tile of no tileset.
    bool ClassifyCells(TileLayer& tiles, std::string& error) const;
    /// The cells of a tile layer of a map that is not infinite: as many as the map has.
    bool ReadFixedLayer(const Json& layer, std::vector<uint32_t>& cells, std::string& error);
    /// Reads an object of the layer `inherited` describes; `where` leads to its object.
    bool ReadObject(const Json& object, const Inherited& inherited, const std::vector<size_t>& where, Json& built, std::string& error);
    /// A tile placed as an object, of no template: drawn as a layer of one tile, its collision shapes its colliders.
    bool ReadTileObject(const Json& object, const Inherited& inherited, const std::vector<size_t>& where, Json& built, std::string& error);
    bool ReadShape(const Json& object, Json& built, std::string& error) const;
    /// What a property is to the game: a component's field ("Component.field"), a component of
    /// the project's class types, or something of another tool, kept in the map and ignored.
    enum class PropertyKind { Field, ComponentClass, Foreign };
    static PropertyKind KindOf(const TiledProperty& property);
    /// Reads the properties that set components' fields into `built`, but for those named in
    /// `known`; one of another tool is warned about once per map.
    bool ReadComponentProperties(const TiledProperties& properties, std::initializer_list<std::string_view> known, Json& built,
                                 std::string& error);
    void WarnForeign(const TiledProperty& property);
    /// Logs `text` as a warning about the map, once per `key` for each read of it.
    void WarnOnce(const std::string& key, const std::string& text);
    bool TemplateExists(const std::string& name) const;
    /// A property "Component.field" that sets one field.
    bool ReadComponentField(const TiledProperty& property, Json& built, std::string& error) const;
    /// A property of a component's class type (from the project's property types): the component,
    /// with the members the designer set as its fields.
    bool ReadComponentClass(const TiledProperty& property, Json& built, std::string& error) const;
    /// A property's value as a scene file writes it.
    bool SceneValue(const TiledProperty& property, Json& value, std::string& error) const;
    bool ReadMapProperties(const Json& map, Json& objects, std::string& error);
    const TiledTileset* TilesetOf(uint32_t id) const;
    /// Gives a map that has no camera the levels' one: following the player when there is one,
    /// framing the map's top left otherwise, within the camera limits.
    void AddCameraIfNone(Json& objects) const;
    /// Gives a map that has a player and no controls the levels' rig: the controls, the canvas
    /// with the health bar and menus, the level's end and the progress line, wired as a level's.
    void AddRigIfNone(Json& objects) const;

    /// Map pixels (y down from the top left) to world units (y up from the lower left).
    Vector2 ToWorld(Vector2 pixels) const;
    /// A length or offset in map pixels to world units, y flipped.
    Vector2 ToUnits(Vector2 pixels) const { return Vector2(pixels.x, -pixels.y) / m_pixelsPerUnit; }

    std::string m_label;
    std::filesystem::path m_folder;
    bool m_infinite = false;
    /// The tiles the grid covers, from the map's origin: an infinite map's may start left of or above it.
    TileBounds m_grid;
    int m_columns = 0;
    int m_rows = 0;
    Vector2 m_tileSize{0.0f};
    float m_pixelsPerUnit = 1.0f;
    /// Where the camera stands when parallax layers stand where they are drawn.
    Vector2 m_parallaxOrigin{0.0f};
    /// The camera limits in world units.
    Vector2 m_viewLow{0.0f};
    Vector2 m_viewHigh{0.0f};
    int m_groundLayer = 0;
    int m_nextSortingOrder = 0;
    std::vector<TiledTileset> m_tilesets;
    std::vector<TileLayer> m_tileLayers;
    /// The layers' tile ids as the map file's reader took them out, until the layers claim them.
    std::vector<std::vector<uint32_t>> m_cellLists;
    /// Scene paths of the map's objects by their ids, for "object" properties.
    std::unordered_map<int64_t, std::string> m_objectPaths;
    Json m_document;
    std::unordered_set<std::string> m_warned;
    /// The objects of the editor's templates the map uses, by file.
    std::unordered_map<std::string, Json> m_templates;
};

} // namespace platform
