#pragma once

#include "platform/core/reflection.h"
#include "presentation/camera_follower.h"

/// Moves the camera sideways with the player: when the player, moving outwards, passes one of
/// the two dead-zone edges that travel with the camera, the camera is dragged so that the edge
/// stays on the player, and the view stops at the level's limit on that side. The view starts
/// inside the limits. It moves after all per-frame work, so it sees where the player ended up.
class CameraMovementInX : public CameraFollower {
public:
    /// The level's limits: the view's right (left) edge stays at or inside their x.
    platform::Handle<platform::Transform> limitCamPositionRight;
    platform::Handle<platform::Transform> limitCamPositionLeft;
    /// The dead zone's edges: markers placed beside the camera, normally its children.
    platform::Handle<platform::Transform> positionToGoRight;
    platform::Handle<platform::Transform> positionToGoLeft;

    /// The dead-zone edges' x relative to the camera, recorded from the markers at the start.
    float positionToGoLeftX = 0.0f;
    float positionToGoRightX = 0.0f;

    static void Reflect(platform::Reflection<CameraMovementInX>& r);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RecordMarkers();
    /// Where the camera's x goes this frame, or nothing when a marker or a limit is missing.
    bool Follow(float& x) const;
    bool Limits(float& left, float& right) const;
};
