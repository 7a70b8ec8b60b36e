#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/collider_overlay.h"
#include "platform/core/math.h"

namespace app {

/// The designer's loop of editing and playing a level: F5 reloads the scene from disk with the
/// player where it stands (Shift+F5: as the scene starts), F2 shows the colliders over the
/// scene, and `--at` starts the level with the player at a point or at an object.
class PlayTest {
public:
    /// Puts the player of the scene just loaded at `place`: "X,Y" (its middle there), or the
    /// name of an object to stand at. False with `error` set when there is no such place.
    bool PlacePlayer(std::string_view place, std::string& error);
    /// Between frames: acts on the play-test keys of the frame just played, and brings the
    /// camera along with a player just placed.
    void AfterFrame();

    bool collidersShown() const { return m_overlay.shown(); }

private:
    void Reload(bool keepPlace);
    /// Moves the player to `at`, and the camera (once it has started) by as much, within the
    /// level's limits; false when the scene has no player.
    bool MovePlayer(platform::Vector2 at);

    ColliderOverlay m_overlay;
    std::optional<platform::Vector3> m_cameraPlace;
};

} // namespace app
