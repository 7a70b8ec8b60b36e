/*
 * Reads the "properties" list of a JSON record into a vector and answers lookups by name with a
 * linear search. Read replaces what an earlier call stored, so pointers handed out by Find and
 * FirstUnknown hold only until the next Read.
 */
#include "platform/tilemap/tiled_properties.h"

#include "platform/core/registry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace platform {

bool TiledProperties::Read(const Json& owner, std::string& error) {
    // Cleared before any check, so an owner without properties ends up with an empty list, not
    // with the previous owner's.
    m_properties.clear();
    if (!owner.contains("properties")) return true;
    const Json& list = owner["properties"];
    if (!list.is_array()) {
        error = "\"properties\" must be a list";
        return false;
    }
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("value")) {
            error = "a property must have a \"name\" and a \"value\", got " + describeJson(entry);
            return false;
        }
        TiledProperty property;
        property.name = entry["name"].get<std::string>();
        // Without a textual "type" the property keeps the default "string".
        if (entry.contains("type") && entry["type"].is_string()) property.type = entry["type"].get<std::string>();
        property.value = entry["value"];
        if (entry.contains("propertytype") && entry["propertytype"].is_string()) property.propertyType = entry["propertytype"].get<std::string>();
        m_properties.push_back(std::move(property));
    }
    return true;
}

const TiledProperty* TiledProperties::Find(std::string_view name) const {
    // With duplicate names the first in the list wins.
    const auto found = std::find_if(m_properties.begin(), m_properties.end(), [&](const TiledProperty& p) { return p.name == name; });
    return found == m_properties.end() ? nullptr : &*found;
}

bool TiledProperties::Flag(std::string_view name, bool fallback) const {
    const TiledProperty* property = Find(name);
    // A property of that name holding something other than a boolean also gives the fallback.
    return property && property->value.is_boolean() ? property->value.get<bool>() : fallback;
}

const TiledProperty* TiledProperties::FirstUnknown(std::initializer_list<std::string_view> known) const {
    for (const TiledProperty& property : m_properties)
        if (std::find(known.begin(), known.end(), property.name) == known.end()) return &property;
    return nullptr;
}

} // namespace platform
