#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/tile_layer_renderer.h"
#include "platform/tilemap/tiled_fields.h"
#include "platform/tilemap/tiled_map.h"
#include "platform/tilemap/tiled_properties.h"

namespace platform {

namespace {

// A missing or non-numeric key counts as 0, so an object without a width has no extent instead of
// failing.
float pixels(const Json& object, const char* key) { return object.contains(key) && object[key].is_number() ? object[key].get<float>() : 0.0f; }

/// Whether every number of an object that `pixels` reads is one: a position, size, turn or
/// outline corner in range. False with `error` naming the field and its value.
bool checkObjectNumbers(const Json& object, std::string& error) {
    float number = 0.0f;
    constexpr double maxDegrees = 1.0e6;
    if (!ReadPixelField(object, "x", number, error) || !ReadPixelField(object, "y", number, error) ||
        !ReadRealField(object, "width", 0.0, map_caps::coordinate, 0.0, number, error) ||
        !ReadRealField(object, "height", 0.0, map_caps::coordinate, 0.0, number, error) ||
        !ReadRealField(object, "rotation", -maxDegrees, maxDegrees, 0.0, number, error))
        return false;
    for (const char* outline : {"polygon", "polyline"}) {
        if (!object.contains(outline)) continue;
        if (!object[outline].is_array()) {
            error = "\"" + std::string(outline) + "\" must be a list of points";
            return false;
        }
        for (const Json& point : object[outline])
            if (!point.is_object() || !ReadPixelField(point, "x", number, error) || !ReadPixelField(point, "y", number, error)) {
                if (!point.is_object()) error = "\"" + std::string(outline) + "\" holds " + describeJson(point) + ", not a point";
                return false;
            }
    }
    return true;
}

/// A component entry of `type` in an object's list, added when missing.
Json& componentEntry(Json& built, const std::string& type) {
    Json& components = built["components"];
    if (components.is_null()) components = Json::array();
    // Keeps one entry per type: a property "BoxCollider2D.isTrigger" lands in the box ReadShape
    // made and overrides its value. The returned reference points into the array, so it must not
    // be kept across a call that adds another component.
    for (Json& entry : components)
        if (entry["type"] == type) return entry;
    components.push_back(Json{{"type", type}});
    return components.back();
}

/// The component type a property names, or nullptr with `error` set.
const TypeInfo* componentType(const std::string& typeName, std::string& error) {
    const TypeInfo* type = ComponentRegistry::instance().Find(typeName);
    if (!type) {
        error = "no component type is named '" + typeName + "'" + DidYouMean(typeName, ComponentRegistry::instance().names());
        return nullptr;
    }
    if (typeName == "Transform") {
        error = "an object's transform comes from where it stands in the map";
        return nullptr;
    }
    return type;
}

/// The editor's type of a class member holding `field`: the map file writes members without
/// their types, so the field's own value kind says how to read it.
std::string editorTypeOf(const FieldDescriptor<Component>& field) {
    Json description;
    field.describe(description);
    const std::string kind = description["kind"];
    if (kind == "color") return "color";
    if (kind == "object" || kind == "component") return "object";
    // "string" also serves numbers and booleans: SceneValue parses only text that starts like a
    // list or record and passes other values on unchanged.
    return "string";
}

// Moves the alpha pair to the end: "#80ff0000" becomes "#ff000080". Text of any other length, such
// as "#ff0000", stays as it is.
std::string colorText(const std::string& editor) {
    // The editor writes "#AARRGGBB"; scene files "#rrggbbaa".
    if (editor.size() == 9) return "#" + editor.substr(3) + editor.substr(1, 2);
    return editor;
}

// ReadMapProperties refuses names not listed here, so a new map property has to be added here as
// well as read there.
constexpr std::string_view mapProperties[] = {"pixelsPerUnit", "music", "cameraLimitLeft", "cameraLimitRight", "cameraLimitTop",
                                              "cameraLimitBottom"};

} // namespace

std::string TiledMap::ClassOf(const Json& object) {
    const std::string kind = TextOf(object, "class");
    return kind.empty() ? TextOf(object, "type") : kind;
}

// Falls back from name to class to a text such as "Object 7". NameObjects and ReadObject both take
// the name from here, which keeps the recorded paths in step with the names in the scene.
std::string TiledMap::ObjectName(const Json& object) {
    const std::string name = TextOf(object, "name");
    if (!name.empty()) return name;
    const std::string kind = ClassOf(object);
    return kind.empty() ? "Object " + std::to_string(IdOf(object)) : kind;
}

// Walks groups depth first. An object "Bat" with id 7 on layer "Enemies" in group "World" is
// recorded as "World/Enemies/Bat". Doing this ahead of building lets an object refer to one that
// comes later in the map.
void TiledMap::NameObjects(const Json& layers, const std::string& parentPath) {
    for (const Json& layer : layers) {
        const std::string path = (parentPath.empty() ? "" : parentPath + "/") + LayerName(layer);
        if (layer.contains("layers")) NameObjects(layer["layers"], path);
        for (const Json& object : layer.value("objects", Json::array())) m_objectPaths[IdOf(object)] = path + "/" + ObjectName(object);
    }
}

bool TiledMap::ReadObject(const Json& object, const Inherited& inherited, const std::vector<size_t>& where, Json& built, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object";
        return false;
    }
    if (!checkObjectNumbers(object, error)) return false;
    built = Json{{"name", ObjectName(object)}};
    std::string kind = ClassOf(object);
    if (!kind.empty() && !TemplateExists(kind)) {
        WarnOnce("class " + kind, "object '" + ObjectName(object) + "' (id " + std::to_string(IdOf(object)) + "): its class '" + kind +
                                      "' names no template of this game; it is a plain object");
        kind.clear();
    }
    if (!kind.empty()) built["template"] = kind;

    // Where the instance stands: a point, the middle of a rectangle or tile, the first corner of an outline.
    const Vector2 at(pixels(object, "x"), pixels(object, "y"));
    const float degrees = pixels(object, "rotation");
    Vector2 toAnchor(0.0f);
    const bool tileObject = object.contains("gid");
    // A tile object of no template turns about its lower left corner, as the editor turns it; an instance stands at its middle.
    if (tileObject && !kind.empty()) toAnchor = {pixels(object, "width") * 0.5f, -pixels(object, "height") * 0.5f};
    else if (!tileObject && !object.value("point", false) && !object.contains("polygon") && !object.contains("polyline"))
        toAnchor = {pixels(object, "width") * 0.5f, pixels(object, "height") * 0.5f};
    const float radians = glm::radians(degrees);
    const Vector2 turned(toAnchor.x * std::cos(radians) - toAnchor.y * std::sin(radians), toAnchor.x * std::sin(radians) + toAnchor.y * std::cos(radians));
    const Vector2 position = ToWorld(at + turned);
    built["position"] = Json::array({position.x, position.y});
    if (degrees != 0.0f) built["rotation"] = -degrees;
    if (!object.value("visible", true)) built["active"] = false;

    if (kind.empty() && tileObject) {
        if (!ReadTileObject(object, inherited, where, built, error)) return false;
    } else if (kind.empty() && !ReadShape(object, built, error)) {
        return false;
    }
    TiledProperties properties;
    return properties.Read(object, error) && ReadComponentProperties(properties, {}, built, error);
}

bool TiledMap::ReadTileObject(const Json& object, const Inherited& inherited, const std::vector<size_t>& where, Json& built, std::string& error) {
    const auto gid = wholeNumberOf(object["gid"]);
    if (!gid || *gid <= 0 || *gid > UINT32_MAX) {
        error = "\"gid\" must be a tile id, got " + describeJson(object["gid"]);
        return false;
    }
    TileLayer tile;
    tile.where = where;
    tile.cells = {static_cast<uint32_t>(*gid)};
    if (!ClassifyCells(tile, error)) return false;
    // Drawn at the size the object is given: the tile's picture stretched to it.
    const uint32_t id = tile.cells[0] & ~TileLayerRenderer::flagBits;
    const TileSheet* sheet = TilesetOf(id)->SheetOf(id);
    const Vector2 size(pixels(object, "width"), pixels(object, "height"));
    const Vector2 picture(static_cast<float>(sheet->tileWidth), static_cast<float>(sheet->tileHeight));
    if (size.x > 0.0f && size.y > 0.0f && size != picture) built["scale"] = Json::array({size.x / picture.x, size.y / picture.y});
    AddDrawnTiles(std::move(tile), inherited);
    return true;
}

bool TiledMap::ReadShape(const Json& object, Json& built, std::string& error) const {
    if (object.contains("text")) {
        error = "text objects are not supported";
        return false;
    }
    if (object.value("point", false)) return true;
    auto outline = [&](const char* key) {
        Json points = Json::array();
        for (const Json& point : object[key]) {
            const Vector2 corner = ToUnits({pixels(point, "x"), pixels(point, "y")});
            points.push_back(Json::array({corner.x, corner.y}));
        }
        return points;
    };
    if (object.contains("polygon")) {
        componentEntry(built, "PolygonCollider2D")["points"] = outline("polygon");
        return true;
    }
    if (object.contains("polyline")) {
        componentEntry(built, "EdgeCollider2D")["points"] = outline("polyline");
        return true;
    }
    const Vector2 size = Vector2(pixels(object, "width"), pixels(object, "height")) / m_pixelsPerUnit;
    if (size.x <= 0.0f || size.y <= 0.0f) return true;
    if (object.value("ellipse", false)) {
        Json& circle = componentEntry(built, "CircleCollider2D");
        circle["isTrigger"] = true;
        circle["radius"] = std::max(size.x, size.y) * 0.5f;
        return true;
    }
    Json& box = componentEntry(built, "BoxCollider2D");
    box["isTrigger"] = true;
    box["size"] = Json::array({size.x, size.y});
    return true;
}

bool TiledMap::ReadComponentProperties(const TiledProperties& properties, std::initializer_list<std::string_view> known, Json& built,
                                       std::string& error) {
    for (const TiledProperty& property : properties.all()) {
        if (std::find(known.begin(), known.end(), property.name) != known.end()) continue;
        bool read = true;
        switch (KindOf(property)) {
        case PropertyKind::Field: read = ReadComponentField(property, built, error); break;
        case PropertyKind::ComponentClass: read = ReadComponentClass(property, built, error); break;
        case PropertyKind::Foreign: WarnForeign(property); break;
        }
        if (!read) {
            error = "property '" + property.name + "': " + error;
            return false;
        }
    }
    return true;
}

TiledMap::PropertyKind TiledMap::KindOf(const TiledProperty& property) {
    if (property.type == "class") return ComponentRegistry::instance().Find(property.propertyType) ? PropertyKind::ComponentClass : PropertyKind::Foreign;
    const auto dot = property.name.find('.');
    const bool componentField = dot != std::string::npos && dot > 0 && dot + 1 < property.name.size() &&
                                std::isupper(static_cast<unsigned char>(property.name[0])) &&
                                property.name.find_first_of(" /\\", 0) == std::string::npos;
    return componentField ? PropertyKind::Field : PropertyKind::Foreign;
}

void TiledMap::WarnForeign(const TiledProperty& property) {
    WarnOnce("property " + property.name, "property '" + property.name +
                                              "' sets nothing in the game (not Component.field, nor a component's class); it is kept for other tools");
}

void TiledMap::WarnOnce(const std::string& key, const std::string& text) {
    if (m_warned.insert(key).second) Log::Warning(m_label + ": " + text);
}

bool TiledMap::TemplateExists(const std::string& name) const {
    std::filesystem::path path;
    std::string problem;
    return DataFolder::AssetPath("templates", name, ".json", path, problem) && DataFolder::Exists(path, problem);
}

bool TiledMap::ReadComponentField(const TiledProperty& property, Json& built, std::string& error) const {
    const auto dot = property.name.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == property.name.size()) {
        error = "a property sets a field of a component, written Component.field, or is of a component's class type";
        return false;
    }
    const std::string typeName = property.name.substr(0, dot);
    const std::string fieldName = property.name.substr(dot + 1);
    const TypeInfo* type = componentType(typeName, error);
    if (!type) return false;
    if (!type->field(fieldName)) {
        error = "names no field of " + typeName + DidYouMean(fieldName, type->fieldNames());
        return false;
    }
    Json value;
    if (!SceneValue(property, value, error)) return false;
    componentEntry(built, typeName)[fieldName] = std::move(value);
    return true;
}

bool TiledMap::ReadComponentClass(const TiledProperty& property, Json& built, std::string& error) const {
    const TypeInfo* type = componentType(property.propertyType, error);
    if (!type) return false;
    if (!property.value.is_object()) {
        error = "expected the members of a " + property.propertyType + ", got " + describeJson(property.value);
        return false;
    }
    Json& entry = componentEntry(built, property.propertyType);
    for (auto it = property.value.begin(); it != property.value.end(); ++it) {
        const FieldDescriptor<Component>* field = type->field(it.key());
        if (!field) {
            error = "member '" + it.key() + "' names no field of " + property.propertyType + DidYouMean(it.key(), type->fieldNames());
            return false;
        }
        Json value;
        if (!SceneValue({it.key(), editorTypeOf(*field), it.value(), {}}, value, error)) {
            error = "member '" + it.key() + "': " + error;
            return false;
        }
        entry[it.key()] = std::move(value);
    }
    return true;
}

bool TiledMap::SceneValue(const TiledProperty& property, Json& value, std::string& error) const {
    const Json& raw = property.value;
    if (property.type == "object") {
        // Id 0 stands for no object and becomes null; a value that is no integer is treated the
        // same way.
        const int64_t id = raw.is_number_integer() ? raw.get<int64_t>() : 0;
        if (id == 0) {
            value = nullptr;
            return true;
        }
        const auto found = m_objectPaths.find(id);
        if (found == m_objectPaths.end()) {
            error = "refers to object id " + std::to_string(id) + ", which the map does not have";
            return false;
        }
        value = found->second;
        return true;
    }
    if (property.type == "color") {
        if (!raw.is_string() || raw.get<std::string>().empty()) {
            error = "has no colour";
            return false;
        }
        value = colorText(raw.get<std::string>());
        return true;
    }
    if (property.type == "string" && raw.is_string()) {
        // Lists and records (a vector, a list of paths) are written as a scene file writes them.
        const std::string& text = raw.get_ref<const std::string&>();
        const auto first = text.find_first_not_of(" \t\n");
        if (first != std::string::npos && (text[first] == '[' || text[first] == '{')) {
            // Parses with exceptions off, so bad text yields a discarded value to test instead of
            // a throw. "[1, 2]" becomes a list of two numbers, while "Hello" never gets here and
            // stays text.
            value = Json::parse(text, nullptr, false);
            if (value.is_discarded()) {
                error = "the text starts like a list or a record but is no valid JSON: " + text;
                return false;
            }
            return true;
        }
    }
    value = raw;
    return true;
}

bool TiledMap::ReadMapProperties(const Json& map, Json& objects, std::string& error) {
    TiledProperties properties;
    if (!properties.Read(map, error)) return false;
    for (const TiledProperty& property : properties.all()) {
        if (std::find(std::begin(mapProperties), std::end(mapProperties), property.name) != std::end(mapProperties)) continue;
        if (KindOf(property) == PropertyKind::Foreign) {
            WarnForeign(property);
            continue;
        }
        std::string known;
        for (const auto name : mapProperties) known += (known.empty() ? "" : ", ") + std::string(name);
        error = "map property '" + property.name + "' means nothing: the map has no components (its properties: " + known + ")";
        return false;
    }
    auto number = [&](std::string_view name, double min, double max, float fallback, float& out) {
        const TiledProperty* property = properties.Find(name);
        if (!property) {
            out = fallback;
            return true;
        }
        const double value = property->value.is_number() ? property->value.get<double>() : std::nan("");
        if (value >= min && value <= max) {
            out = static_cast<float>(value);
            return true;
        }
        std::ostringstream range;
        range << min << " to " << max;
        error = "map property '" + std::string(name) + "' must be a number from " + range.str() + ", got " + describeJson(property->value);
        return false;
    };
    constexpr double maxPixelsPerUnit = 1.0e6;
    if (!number("pixelsPerUnit", 0.0, maxPixelsPerUnit, m_tileSize.x, m_pixelsPerUnit)) return false;
    if (!(m_pixelsPerUnit > 0.0f)) {
        error = "map property 'pixelsPerUnit' must be above 0";
        return false;
    }
    const Vector2 topLeft = Vector2(static_cast<float>(m_grid.left), static_cast<float>(m_grid.top)) * m_tileSize;
    const Vector2 bottomRight = topLeft + Vector2(static_cast<float>(m_columns), static_cast<float>(m_rows)) * m_tileSize;
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    const double reach = map_caps::coordinate;
    if (!number("cameraLimitLeft", -reach, reach, topLeft.x, left) || !number("cameraLimitRight", -reach, reach, bottomRight.x, right) ||
        !number("cameraLimitTop", -reach, reach, topLeft.y, top) || !number("cameraLimitBottom", -reach, reach, bottomRight.y, bottom))
        return false;
    const Vector2 lowerLeft = ToWorld({left, bottom});
    const Vector2 upperRight = ToWorld({right, top});
    m_viewLow = glm::min(lowerLeft, upperRight);
    m_viewHigh = glm::max(lowerLeft, upperRight);
    const Vector2 middle = (lowerLeft + upperRight) * 0.5f;
    auto marker = [](const char* name, Vector2 at) { return Json{{"name", name}, {"position", Json::array({at.x, at.y})}}; };
    objects.push_back(Json{{"name", "Limits"},
                           {"children", Json::array({marker("Left", {lowerLeft.x, middle.y}), marker("Right", {upperRight.x, middle.y}),
                                                     marker("Up", {middle.x, upperRight.y}), marker("Down", {middle.x, lowerLeft.y})})}});
    if (const TiledProperty* music = properties.Find("music")) {
        if (!music->value.is_string()) {
            error = "map property 'music' must name a sound clip";
            return false;
        }
        objects.push_back(Json{{"name", "Music"},
                               {"components", Json::array({Json{{"type", "AudioSource"}, {"clip", music->value}, {"loop", true}}})}});
    }
    return true;
}

} // namespace platform
