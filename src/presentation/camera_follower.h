#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class Camera;
class Transform;
}

/// What the two camera followers share: the player they follow, its speed as the camera sees
/// it, the size of the view of the orthographic camera on their object, and the rule that keeps
/// the view inside the level's limits.
class CameraFollower : public platform::Behaviour {
public:
    /// The player's transform: found when the follower starts (the object carrying `Player`),
    /// followed where it is drawn.
    platform::Handle<platform::Transform> player;

    platform::Handle<platform::Camera> thisCamera;
    /// The player's speed over the last frame, units per second.
    platform::Vector3 playerVelocity{0.0f};
    /// The player's position in the previous frame.
    platform::Vector3 prevPos{0.0f};

    /// Half the view's height and width, world units; the camera on the object must be there.
    float halfHeight() const;
    float halfWidth() const;

    /// A view centre on one axis moved so that the view, `halfSize` each way, stays between the
    /// limits `low` and `high`; centred between them when the view is wider than the space.
    static float Inside(float centre, float halfSize, float low, float high);

protected:
    void KeepCamera();
    /// Finds the player and starts measuring its speed from where it stands.
    void FindPlayer();
    /// Measures the player's speed over this frame; false when there is nothing to follow this
    /// frame (no player or camera, or a frame that took no time, as while paused).
    bool TrackPlayer();
    /// The view centre on `axis` (0 for x, 1 for y) after the player passed a dead-zone edge,
    /// `lowEdge` or `highEdge` from the centre, moving outwards: that edge stays on the player.
    float Dragged(int axis, float centre, float lowEdge, float highEdge) const;
    /// The two limits' coordinates on `axis`; false after an error line when one is not set.
    bool LimitsOn(int axis, const platform::Handle<platform::Transform>& low, std::string_view lowField,
                  const platform::Handle<platform::Transform>& high, std::string_view highField, float& lowAt, float& highAt) const;
    /// The marker, or nullptr after one error line naming the field.
    const platform::Transform* Marker(const platform::Handle<platform::Transform>& marker, std::string_view field) const;
};
