#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/game_settings.h"
#include "platform/core/event.h"
#include "platform/scenes/scene_load_operation.h"

namespace platform {

/// Loads the game's scenes by name (`data/scenes/NAME.json`) and tells who wants to know.
///
/// The loaded scene becomes the active one; every object not marked to survive scene loads is
/// destroyed, the objects that survive stay as they are, and the store is saved. A name that
/// is no scene of the game (see `GameSettings::scenes`) or a bad scene file is one error line,
/// and the current scene stays. A load tells `activeSceneChanged` first, then `sceneLoaded`,
/// once the new objects are awake (before their `Start`).
class SceneManager {
public:
    /// Top objects of a scene file built per frame by an asynchronous load.
    static constexpr size_t topObjectsPerFrame = 16;

    /// Loads the scene now. Call it between frames (at start, from tests); during a frame the
    /// caller may be among the objects it destroys, so play code loads asynchronously.
    static bool LoadScene(std::string_view name);
    /// Starts loading the scene over the next frames; follow it through the operation.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    /// Loads the first scene named by the game settings.
    static bool LoadFirstScene();

    static const std::string& activeSceneName();
    /// The game settings, read once per engine.
    static const GameSettings& settings();

    /// After a scene was loaded and its objects woke: the scene's name.
    static Event<const std::string&>& sceneLoaded();
    /// When another scene became active: the previous scene's name, then the new one's.
    static Event<const std::string&, const std::string&>& activeSceneChanged();
};

} // namespace platform
