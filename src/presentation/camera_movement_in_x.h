#pragma once

#include "platform/core/reflection.h"
#include "presentation/camera_follower.h"

/// Moves the camera sideways with the player: when the player, moving outwards, passes one of
/// the two dead-zone markers that travel with the camera, the camera is dragged so that the
/// marker stays on the player, unless the view would cross the level's limit on that side.
/// It moves after all per-frame work, so it sees where the player ended up.
class CameraMovementInX : public CameraFollower {
public:
    /// The level's limits: the view's right (left) edge stays at or inside their x.
    platform::Handle<platform::Transform> limitCamPositionRight;
    platform::Handle<platform::Transform> limitCamPositionLeft;
    /// The dead zone's edges; markers that move with the camera.
    platform::Handle<platform::Transform> positionToGoRight;
    platform::Handle<platform::Transform> positionToGoLeft;

    /// The dead-zone markers' world x, recorded when the follower starts.
    float positionToGoLeftX = 0.0f;
    float positionToGoRightX = 0.0f;

    static void Reflect(platform::Reflection<CameraMovementInX>& r);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RecordMarkers();
    void FollowRight(float playerX);
    void FollowLeft(float playerX);
};
