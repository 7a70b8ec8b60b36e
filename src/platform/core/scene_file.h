#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"

namespace platform {

class GameObject;
class Scene;

/// Reads scene and template files: objects with their children and components.
///
/// A bad file builds nothing; its error is one line naming the file, the object, the component
/// and the field.
class SceneFile {
public:
    /// Builds the top objects of `document` detached from any scene.
    static bool Build(const Json& document, std::string_view fileLabel, std::vector<std::unique_ptr<GameObject>>& roots,
                      std::string& error);
    /// Loads `data/scenes/NAME.json` into a new scene of the current engine and wakes its
    /// objects; nullptr with `error` set when the file is missing or bad.
    static Scene* Load(std::string_view sceneName, std::string& error);
    /// The file a scene name reads.
    static std::string PathOf(std::string_view sceneName);
};

} // namespace platform
