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
/// it, and the size of the view of the orthographic camera on their object.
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

protected:
    void KeepCamera();
    void FindPlayer();
    /// Measures the player's speed over this frame; false when there is nothing to follow this
    /// frame (no player or camera, or a frame that took no time, as while paused).
    bool TrackPlayer();
    /// The marker, or nullptr after one error line naming the field.
    const platform::Transform* Marker(const platform::Handle<platform::Transform>& marker, std::string_view field) const;
};
