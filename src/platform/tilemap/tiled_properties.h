#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"

namespace platform {

/// A custom property as the tile-map editor writes it: a name, a type ("string", "int",
/// "float", "bool", "color", "file", "object" or "class") and a value; a property of a custom
/// type also names that type (an enum's or a class's name).
struct TiledProperty {
    std::string name;
    std::string type = "string";
    Json value;
    std::string propertyType;
};

/// The custom properties of a map, layer, tileset, tile or object (its "properties" list).
class TiledProperties {
public:
    /// Reads the "properties" of `owner`, if it has any; false with `error` set.
    bool Read(const Json& owner, std::string& error);

    const std::vector<TiledProperty>& all() const { return m_properties; }
    /// The property named `name`, or nullptr.
    const TiledProperty* Find(std::string_view name) const;
    /// A bool property's value; `fallback` when there is none.
    bool Flag(std::string_view name, bool fallback = false) const;
    /// The first property whose name is not among `known`, or nullptr.
    const TiledProperty* FirstUnknown(std::initializer_list<std::string_view> known) const;

private:
    std::vector<TiledProperty> m_properties;
};

} // namespace platform
