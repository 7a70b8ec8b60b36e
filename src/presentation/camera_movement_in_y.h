#pragma once

#include "platform/core/reflection.h"
#include "presentation/camera_follower.h"

/// Moves the camera up and down with the player: when the player, moving outwards, passes one
/// of the two dead-zone edges that travel with the camera, the height the camera follows is
/// dragged so that the edge stays on the player, never beyond the level's limits; the camera
/// eases towards that height, so a landing or a fall never jerks the view. When the player is
/// carried further in one frame than half the view (a teleport, a return to a save point) the
/// camera cuts to it. The view starts inside the limits.
class CameraMovementInY : public CameraFollower {
public:
    /// The level's limits: the view's top (bottom) edge stays at or inside their y.
    platform::Handle<platform::Transform> limitCamPositionUp;
    platform::Handle<platform::Transform> limitCamPositionDown;
    /// The dead zone's edges: markers placed beside the camera, normally its children.
    platform::Handle<platform::Transform> positionToGoUp;
    platform::Handle<platform::Transform> positionToGoDown;
    /// How quickly the camera closes on the height it follows, per second: after a frame of
    /// t seconds the distance left is e^(-easing t) of what it was.
    float easing = 8.0f;

    /// The dead-zone edges' y relative to the camera, recorded from the markers at the start.
    float positionToGoDownY = 0.0f;
    float positionToGoUpY = 0.0f;
    /// The height the camera eases towards.
    float followedY = 0.0f;

    static void Reflect(platform::Reflection<CameraMovementInY>& r);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RecordMarkers();
    /// The height followed this frame, or nothing when a marker or a limit is missing.
    bool Follow(float& y) const;
    bool Limits(float& down, float& up) const;
};
