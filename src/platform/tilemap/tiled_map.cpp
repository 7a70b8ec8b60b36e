#include "platform/tilemap/tiled_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/registry.h"
#include "platform/physics/platform_effector2d.h"
#include "platform/physics/tilemap_collider2d.h"
#include "platform/render/tile_layer_renderer.h"
#include "platform/tilemap/map_file.h"
#include "platform/tilemap/map_files.h"
#include "platform/tilemap/tile_layer_data.h"
#include "platform/tilemap/tile_shapes.h"
#include "platform/tilemap/tiled_fields.h"
#include "platform/tilemap/tiled_properties.h"

namespace platform {

namespace {

/// How much faster or slower than the world a layer may move.
constexpr double maxParallax = 1000.0;

/// "#RRGGBB" or "#AARRGGBB" as the editor writes colours; white when absent or malformed.
Color editorColor(const Json& json) {
    if (!json.is_string()) return Color{};
    const std::string text = json.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return Color{};
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    // With nine characters alpha comes first: "#80FF0000" has alpha 80 at 1 and red FF at 3, a
    // half transparent red.
    const size_t rgb = text.size() == 9 ? 3 : 1;
    return {channel(rgb), channel(rgb + 2), channel(rgb + 4), text.size() == 9 ? channel(1) : 1.0f};
}

/// Runs `read`, turning a value of an unexpected kind (which the JSON library throws for) into
/// an error like any other.
template <class Read>
bool guarded(std::string& error, Read&& read) {
    // Only the JSON library's exceptions become errors here; others pass through.
    try {
        return read();
    } catch (const Json::exception& failure) {
        error = std::string("a value of an unexpected kind: ") + failure.what();
        return false;
    }
}

Json position(Vector2 at) { return Json::array({at.x, at.y}); }

std::vector<TilemapCollider2D::Box> colliderBoxes(const std::vector<CellBox>& cells, int rows, Vector2 cellSize) {
    std::vector<TilemapCollider2D::Box> boxes;
    boxes.reserve(cells.size());
    for (const CellBox& cell : cells) {
        const Vector2 size = Vector2(static_cast<float>(cell.columns), static_cast<float>(cell.rows)) * cellSize;
        // Grid rows count down from the top, while y grows up from the map's bottom. In a map of
        // 10 rows, a box at row 7 that is 2 high starts 10 - 7 - 2 = 1 cell above the bottom.
        const Vector2 lowerLeft(static_cast<float>(cell.column) * cellSize.x, static_cast<float>(rows - cell.row - cell.rows) * cellSize.y);
        boxes.push_back({lowerLeft + size * 0.5f, size});
    }
    return boxes;
}

} // namespace

TiledMap::TiledMap() = default;
TiledMap::TiledMap(TiledMap&&) noexcept = default;
TiledMap& TiledMap::operator=(TiledMap&&) noexcept = default;
TiledMap::~TiledMap() = default;

// Gives empty text instead of throwing, so error messages can be built from malformed records as
// well.
std::string TiledMap::TextOf(const Json& record, const char* key) {
    return record.is_object() && record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : std::string();
}

int64_t TiledMap::IdOf(const Json& record) {
    return record.is_object() && record.contains("id") && record["id"].is_number_integer() ? record["id"].get<int64_t>() : 0;
}

std::string TiledMap::LayerName(const Json& layer) {
    const std::string name = TextOf(layer, "name");
    return name.empty() ? "Layer " + std::to_string(IdOf(layer)) : name;
}

Vector2 TiledMap::ToWorld(Vector2 pixels) const {
    const Vector2 fromTopLeft = pixels - Vector2(static_cast<float>(m_grid.left), static_cast<float>(m_grid.top)) * m_tileSize;
    return Vector2(fromTopLeft.x, static_cast<float>(m_rows) * m_tileSize.y - fromTopLeft.y) / m_pixelsPerUnit;
}

bool TiledMap::Read(const std::filesystem::path& path, std::string& error) {
    m_label = path.string();
    m_folder = path.parent_path();
    Json map;
    if (!ReadMapFile(path, map, m_cellLists, error)) return false;
    const bool read = guarded(error, [&] { return ReadMap(map, error); });
    // The id lists serve only while layers are read, so they are released after a failure as well.
    m_cellLists.clear();
    if (read) return true;
    error = m_label + ": " + error;
    return false;
}

bool TiledMap::ReadMap(Json& map, std::string& error) {
    if (!map.is_object() || !map.contains("layers") || !map["layers"].is_array()) {
        error = "expected a map with a list \"layers\"";
        return false;
    }
    const std::string orientation = map.value("orientation", std::string("orthogonal"));
    if (orientation != "orthogonal") {
        error = "the map's orientation '" + orientation + "' is not supported; only orthogonal maps are";
        return false;
    }
    if (!ReadFlagField(map, "infinite", false, m_infinite, error)) return false;
    if (!ReadWholeField(map, "tilewidth", 1, map_caps::tileSide, 0, m_tileSize.x, error) ||
        !ReadWholeField(map, "tileheight", 1, map_caps::tileSide, 0, m_tileSize.y, error))
        return false;
    if (!ReadGridSize(map, error)) return false;
    if (m_columns <= 0 || m_rows <= 0 || m_tileSize.x <= 0.0f || m_tileSize.y <= 0.0f) {
        error = "the map needs a positive \"width\", \"height\", \"tilewidth\" and \"tileheight\"";
        return false;
    }
    if (int64_t{m_columns} * m_rows > map_caps::cells) {
        error = "the map's " + std::to_string(m_columns) + " x " + std::to_string(m_rows) + " tiles are more than the " +
                std::to_string(map_caps::cells) + " a map may have";
        return false;
    }
    m_groundLayer = Layers::NameToLayer("Ground");
    if (m_groundLayer < 0) {
        error = "no physics layer is named \"Ground\", where solid tiles belong";
        return false;
    }
    if (!ReadTilesets(map, error)) return false;
    Json objects = Json::array();
    if (!ReadMapProperties(map, objects, error)) return false;
    Vector2 parallaxOrigin(0.0f);
    if (!ReadPixelField(map, "parallaxoriginx", parallaxOrigin.x, error) || !ReadPixelField(map, "parallaxoriginy", parallaxOrigin.y, error)) return false;
    m_parallaxOrigin = ToWorld(parallaxOrigin);
    if (!ExpandTemplates(map["layers"], error)) return false;
    NameObjects(map["layers"], "");
    Json layers = Json::array();
    if (!ReadLayers(map["layers"], Inherited{}, {objects.size()}, layers, error)) return false;
    for (Json& layer : layers) objects.push_back(std::move(layer));
    AddRigIfNone(objects);
    AddCameraIfNone(objects);
    m_document = Json{{"objects", std::move(objects)}};
    return true;
}

bool TiledMap::ReadGridSize(const Json& map, std::string& error) {
    if (!m_infinite)
        return ReadWholeField(map, "width", 1, map_caps::side, 0, m_columns, error) && ReadWholeField(map, "height", 1, map_caps::side, 0, m_rows, error);
    // An infinite map's grid is what its chunks cover, its top left tile where the first chunk starts.
    TileBounds covered;
    if (!MeasureLayers(map["layers"], covered, error)) return false;
    if (covered.empty()) covered = {0, 0, 1, 1};
    if (covered.columns() > map_caps::side || covered.rows() > map_caps::side) {
        error = "the map's chunks cover " + std::to_string(covered.columns()) + " x " + std::to_string(covered.rows()) + " tiles, more than the " +
                std::to_string(map_caps::side) + " a side a map may have";
        return false;
    }
    m_grid = covered;
    m_columns = static_cast<int>(covered.columns());
    m_rows = static_cast<int>(covered.rows());
    return true;
}

bool TiledMap::MeasureLayers(const Json& layers, TileBounds& covered, std::string& error) {
    for (const Json& layer : layers) {
        const std::string type = TextOf(layer, "type");
        const bool read = type == "group" ? MeasureLayers(layer.value("layers", Json::array()), covered, error)
                          : type == "tilelayer" ? MeasureChunks(layer, covered, error)
                                                : true;
        if (!read) {
            error = "layer '" + LayerName(layer) + "': " + error;
            return false;
        }
    }
    return true;
}

bool TiledMap::ReadTilesets(const Json& map, std::string& error) {
    if (!map.contains("tilesets")) return true;
    for (const Json& entry : map["tilesets"]) {
        TiledTileset tileset;
        if (!TiledTileset::Read(entry, m_folder, tileset, error)) return false;
        m_tilesets.push_back(std::move(tileset));
    }
    // Ids are looked up from the highest first id down.
    std::sort(m_tilesets.begin(), m_tilesets.end(), [](const auto& a, const auto& b) { return a.firstId > b.firstId; });
    return true;
}

const TiledTileset* TiledMap::TilesetOf(uint32_t id) const {
    for (const TiledTileset& tileset : m_tilesets)
        if (id >= tileset.firstId) return tileset.Holds(id) ? &tileset : nullptr;
    return nullptr;
}

bool TiledMap::ReadLayers(const Json& layers, const Inherited& parent, std::vector<size_t> where, Json& objects, std::string& error) {
    // `where` leads to the first layer's object; the others follow it.
    for (const Json& layer : layers) {
        Json object;
        if (!guarded(error, [&] { return ReadLayer(layer, parent, where, object, error); })) {
            error = "layer '" + LayerName(layer) + "': " + error;
            return false;
        }
        objects.push_back(std::move(object));
        ++where.back();
    }
    return true;
}

bool TiledMap::ReadLayer(const Json& layer, const Inherited& parent, const std::vector<size_t>& where, Json& object, std::string& error) {
    TiledProperties properties;
    if (!properties.Read(layer, error)) return false;
    Inherited inherited;
    const std::string name = LayerName(layer);
    inherited.path = parent.path.empty() ? name : parent.path + "/" + name;
    Vector2 offset(0.0f), parallax(1.0f);
    float opacity = 1.0f;
    bool visible = true;
    if (!ReadPixelField(layer, "offsetx", offset.x, error) || !ReadPixelField(layer, "offsety", offset.y, error) ||
        !ReadRealField(layer, "opacity", 0.0, 1.0, 1.0, opacity, error) ||
        !ReadRealField(layer, "parallaxx", -maxParallax, maxParallax, 1.0, parallax.x, error) ||
        !ReadRealField(layer, "parallaxy", -maxParallax, maxParallax, 1.0, parallax.y, error) || !ReadFlagField(layer, "visible", true, visible, error))
        return false;
    inherited.opacity = parent.opacity * opacity;
    inherited.tint = parent.tint * editorColor(layer.value("tintcolor", Json()));
    inherited.parallax = parent.parallax * parallax;

    object = Json{{"name", name}, {"position", position(ToUnits(offset))}};
    if (!visible) object["active"] = false;
    const std::string type = TextOf(layer, "type");
    if (!ReadComponentProperties(properties, {"sortingOrder"}, object, error)) return false;
    if (type == "tilelayer") {
        if (!ReadTileLayer(layer, inherited, where, error)) return false;
        if (const TiledProperty* order = properties.Find("sortingOrder")) {
            const auto number = wholeNumberOf(order->value);
            if (!number || !std::in_range<int>(*number)) {
                error = "property 'sortingOrder' must be a whole number, got " + describeJson(order->value);
                return false;
            }
            m_tileLayers.back().sortingOrder = static_cast<int>(*number);
        }
        return true;
    }
    if (type == "imagelayer") return ReadImageLayer(layer, inherited, where, offset, object, error);
    Json children = Json::array();
    if (type == "group") {
        std::vector<size_t> below = where;
        below.push_back(0);
        if (!ReadLayers(layer.value("layers", Json::array()), inherited, below, children, error)) return false;
    } else if (type == "objectgroup") {
        for (const Json& entry : layer.value("objects", Json::array())) {
            Json built;
            std::vector<size_t> at = where;
            at.push_back(children.size());
            if (!guarded(error, [&] { return ReadObject(entry, inherited, at, built, error); })) {
                error = "object '" + ObjectName(entry) + "' (id " + std::to_string(IdOf(entry)) + "): " + error;
                return false;
            }
            children.push_back(std::move(built));
        }
    } else {
        error = "unknown layer type '" + type + "'";
        return false;
    }
    if (!children.empty()) object["children"] = std::move(children);
    return true;
}

bool TiledMap::ReadTileLayer(const Json& layer, const Inherited& inherited, const std::vector<size_t>& where, std::string& error) {
    TileLayer tiles;
    tiles.where = where;
    if (m_infinite) {
        if (!ReadChunkedLayerData(layer, m_grid, m_cellLists, tiles.cells, error)) return false;
    } else if (!ReadFixedLayer(layer, tiles.cells, error)) {
        return false;
    }

    tiles.columns = m_columns;
    if (!ClassifyCells(tiles, error)) return false;
    AddDrawnTiles(std::move(tiles), inherited);
    return true;
}

bool TiledMap::ReadImageLayer(const Json& layer, const Inherited& inherited, const std::vector<size_t>& where, Vector2 offset, Json& object,
                              std::string& error) {
    const std::string image = TextOf(layer, "image");
    bool repeatX = false, repeatY = false;
    if (!ReadFlagField(layer, "repeatx", false, repeatX, error) || !ReadFlagField(layer, "repeaty", false, repeatY, error)) return false;
    if (image.empty()) return true;
    std::filesystem::path path;
    if (!MapFilePath(m_folder, image, path, error)) {
        error = "image " + error;
        return false;
    }
    TileSheet picture;
    picture.texture = MapPicture(path, error);
    if (!picture.texture) return false;
    picture.tileCount = 1;
    picture.tileWidth = picture.texture->width();
    picture.tileHeight = picture.texture->height();
    const Vector2 size(static_cast<float>(picture.tileWidth), static_cast<float>(picture.tileHeight));

    // A repeated picture covers the map, and one picture more on each side; placed from the layer's offset.
    const Vector2 gridTopLeft = Vector2(static_cast<float>(m_grid.left), static_cast<float>(m_grid.top)) * m_tileSize;
    const Vector2 gridBottomRight = gridTopLeft + Vector2(static_cast<float>(m_columns), static_cast<float>(m_rows)) * m_tileSize;
    auto span = [](bool repeat, float low, float high, float at, float step, int64_t& first) {
        if (!repeat) {
            first = 0;
            return int64_t{1};
        }
        first = static_cast<int64_t>(std::floor((low - at) / step)) - 1;
        return static_cast<int64_t>(std::ceil((high - at) / step)) + 1 - first;
    };
    int64_t firstColumn = 0, firstRow = 0;
    const int64_t columns = span(repeatX, gridTopLeft.x, gridBottomRight.x, offset.x, size.x, firstColumn);
    const int64_t rows = span(repeatY, gridTopLeft.y, gridBottomRight.y, offset.y, size.y, firstRow);
    if (columns * rows > map_caps::cells) {
        error = "repeating image '" + image + "' over the map takes more than " + std::to_string(map_caps::cells) + " copies";
        return false;
    }
    // The layer's object holds the grid's lower left corner; the offset is already its position.
    const Vector2 lowerLeft = ToWorld(Vector2(static_cast<float>(firstColumn), static_cast<float>(firstRow + rows)) * size);
    object["position"] = position(ToUnits(offset) + lowerLeft);

    TileLayer tiles;
    tiles.where = where;
    tiles.sheets = {picture};
    tiles.cells.assign(static_cast<size_t>(columns * rows), picture.firstId);
    tiles.columns = static_cast<int>(columns);
    tiles.cellSize = size / m_pixelsPerUnit;
    AddDrawnTiles(std::move(tiles), inherited);
    return true;
}

void TiledMap::AddDrawnTiles(TileLayer tiles, const Inherited& inherited) {
    tiles.color = inherited.tint;
    tiles.color.a *= inherited.opacity;
    tiles.parallax = inherited.parallax;
    tiles.sortingOrder = m_nextSortingOrder++;
    m_tileLayers.push_back(std::move(tiles));
}

bool TiledMap::ClassifyCells(TileLayer& tiles, std::string& error) const {
    const auto columns = static_cast<size_t>(tiles.columns);
    const int rows = static_cast<int>(tiles.cells.size() / columns);
    const Vector2 cellSize = m_tileSize / m_pixelsPerUnit;
    std::vector<bool> solid(tiles.cells.size(), false);
    std::vector<bool> oneWay(tiles.cells.size(), false);
    for (size_t i = 0; i < tiles.cells.size(); ++i) {
        const uint32_t id = tiles.cells[i] & ~TileLayerRenderer::flagBits;
        if (id == 0) continue;
        const TiledTileset* tileset = TilesetOf(id);
        const TileSheet* sheet = tileset ? tileset->SheetOf(id) : nullptr;
        if (!sheet) {
            error = "tile id " + std::to_string(id) + " at column " + std::to_string(i % columns) + ", row " + std::to_string(i / columns) +
                    (tileset ? " has no picture in tileset '" + tileset->name + "'" : " belongs to no tileset of the map");
            return false;
        }
        const auto surface = tileset->SurfaceOf(id);
        solid[i] = surface == TiledTileset::Surface::Solid;
        oneWay[i] = surface == TiledTileset::Surface::OneWay;
        if (const auto& shapes = tileset->ShapesOf(id); !shapes.empty()) {
            const auto column = static_cast<float>(i % columns);
            const auto row = static_cast<float>(rows - 1 - static_cast<int>(i / columns));
            tiles.shapes.Add(shapes, Vector2(static_cast<float>(sheet->tileWidth), static_cast<float>(sheet->tileHeight)), tiles.cells[i],
                             Vector2(column, row) * cellSize, m_pixelsPerUnit);
        }
    }
    tiles.solid = MergeCells(solid, tiles.columns);
    tiles.oneWay = MergeCells(oneWay, tiles.columns);
    return true;
}

bool TiledMap::ReadFixedLayer(const Json& layer, std::vector<uint32_t>& cells, std::string& error) {
    int columns = 0, rows = 0;
    if (!ReadWholeField(layer, "width", 1, map_caps::side, m_columns, columns, error) ||
        !ReadWholeField(layer, "height", 1, map_caps::side, m_rows, rows, error))
        return false;
    if (columns != m_columns || rows != m_rows) {
        error = "the layer is " + std::to_string(columns) + " x " + std::to_string(rows) + " tiles, the map " + std::to_string(m_columns) + " x " +
                std::to_string(m_rows);
        return false;
    }
    return ReadTileLayerData(layer, static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), m_cellLists, cells, error);
}

void TiledMap::Complete(std::vector<std::unique_ptr<GameObject>>& roots) const {
    std::vector<TileSheet> sheets;
    for (const TiledTileset& tileset : m_tilesets) sheets.insert(sheets.end(), tileset.sheets.begin(), tileset.sheets.end());
    const Vector2 cellSize = m_tileSize / m_pixelsPerUnit;
    for (const TileLayer& layer : m_tileLayers) {
        GameObject* object = roots[layer.where.front()].get();
        for (size_t i = 1; i < layer.where.size(); ++i) object = &object->transform().GetChild(static_cast<int>(layer.where[i]))->gameObject();
        auto& renderer = object->AddComponent<TileLayerRenderer>();
        renderer.color = layer.color;
        renderer.parallaxFactor = layer.parallax;
        renderer.parallaxOrigin = m_parallaxOrigin;
        renderer.sortingOrder = layer.sortingOrder;
        renderer.SetTiles(layer.sheets.empty() ? sheets : layer.sheets, layer.cells, layer.columns, layer.cellSize.x > 0.0f ? layer.cellSize : cellSize,
                          m_pixelsPerUnit);
        if (layer.solid.empty() && layer.oneWay.empty() && layer.shapes.empty()) continue;
        const int rows = static_cast<int>(layer.cells.size()) / layer.columns;
        object->layer = m_groundLayer;
        if (!layer.solid.empty() || !layer.shapes.boxes.empty()) {
            std::vector<TilemapCollider2D::Box> boxes = colliderBoxes(layer.solid, rows, cellSize);
            boxes.insert(boxes.end(), layer.shapes.boxes.begin(), layer.shapes.boxes.end());
            object->AddComponent<TilemapCollider2D>().setBoxes(boxes);
        }
        layer.shapes.AddOutlineColliders(*object);
        if (!layer.oneWay.empty()) {
            auto& platforms = object->AddComponent<TilemapCollider2D>();
            platforms.setUsedByEffector(true);
            platforms.setBoxes(colliderBoxes(layer.oneWay, rows, cellSize));
            object->AddComponent<PlatformEffector2D>();
        }
    }
}

} // namespace platform
