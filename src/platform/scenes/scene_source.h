#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/tilemap/tiled_map.h"

namespace platform {

class GameObject;

/// What a scene is built from: its scene file `data/scenes/NAME.json`, or else the map drawn
/// in the tile-map editor `data/maps/NAME.tmj`.
class SceneSource {
public:
    /// The file the scene named `name` reads: the scene file unless only the map exists.
    static std::string PathOf(std::string_view name);

    /// Reads and parses the scene's file; false with `error` as one line.
    bool Read(std::string_view name, std::string& error);
    /// The objects to build, as a scene document.
    const Json& document() const;
    /// The file, for error lines.
    const std::string& label() const { return m_path; }
    /// Finishes the objects built from `document()` (a map's tiles and their colliders).
    void Complete(std::vector<std::unique_ptr<GameObject>>& roots) const;

private:
    std::string m_path;
    Json m_document;
    std::optional<TiledMap> m_map;
};

} // namespace platform
