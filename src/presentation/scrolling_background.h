#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// What `ScrollTexture` and `ScrollRawImage` share: a picture's texture offset driven along x
/// and y, at a constant rate over game time or in proportion to the camera's or the player's
/// position, after all per-frame work. Rates are tenths of the picture's size per second
/// (constant) or per world unit (following).
class ScrollingBackground : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(PositionToFollow, CameraPosition = 0, PlayerPosition = 1);

    bool constantScroll = false;
    PositionToFollow positionToFollow = PositionToFollow::CameraPosition;
    bool scrollInX = false;
    float velocityToScrollInX = 0.0f;
    bool scrollInY = false;
    float velocityToScrollInY = 0.0f;

    /// The camera followed; the player is read from `Player::playerTransform` each frame, so a
    /// player of an earlier level is never followed.
    platform::Handle<platform::Transform> objectToFollow;
    /// Game time when the constant scroll began.
    double startTime = 0.0;

    void Start() override;
    void LateUpdate() override;

protected:
    template <class T>
    static void ReflectFields(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, constantScroll);
        PLATFORM_FIELD(r, positionToFollow);
        PLATFORM_FIELD(r, scrollInX);
        PLATFORM_FIELD(r, velocityToScrollInX);
        PLATFORM_FIELD(r, scrollInY);
        PLATFORM_FIELD(r, velocityToScrollInY);
    }

    /// Finds the picture to move; false (after one error) when the object has none.
    virtual bool FindPicture() = 0;
    virtual platform::Vector2 offset() const = 0;
    virtual void SetOffset(platform::Vector2 offset) = 0;

private:
    const platform::Transform* Followed() const;

    bool m_hasPicture = false;
};
