#pragma once

#include "platform/core/reflection.h"
#include "presentation/camera_follower.h"

/// Moves the camera up and down with the player: when the player, moving outwards, passes one
/// of the two dead-zone markers that travel with the camera, the camera is dragged so that the
/// marker stays on the player, while the view has room before the level's limit on that side.
/// A move is not undone when it carries the view past the limit; the limit stops the next one.
class CameraMovementInY : public CameraFollower {
public:
    /// The level's limits: the view's top (bottom) edge is not moved beyond their y.
    platform::Handle<platform::Transform> limitCamPositionUp;
    platform::Handle<platform::Transform> limitCamPositionDown;
    /// The dead zone's edges; markers that move with the camera.
    platform::Handle<platform::Transform> positionToGoUp;
    platform::Handle<platform::Transform> positionToGoDown;

    /// The dead-zone markers' world y, recorded when the follower is created.
    float positionToGoDownY = 0.0f;
    float positionToGoUpY = 0.0f;

    static void Reflect(platform::Reflection<CameraMovementInY>& r);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void FollowUp(float playerY);
    void FollowDown(float playerY);
};
