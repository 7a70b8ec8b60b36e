/*
 * Drags the camera vertically in LateUpdate, trying up and then down with the player's drawn y.
 * Both directions rest on the marker heights recorded in Awake, before this class moves the
 * camera, and on the speed TrackPlayer measured, whose sign lets at most one of them act in a
 * frame.
 */
#include "presentation/camera_movement_in_y.h"

#include "platform/core/registry.h"
#include "platform/core/transform.h"

void CameraMovementInY::Reflect(platform::Reflection<CameraMovementInY>& r) {
    PLATFORM_FIELD(r, player);
    PLATFORM_FIELD(r, limitCamPositionUp);
    PLATFORM_FIELD(r, limitCamPositionDown);
    PLATFORM_FIELD(r, positionToGoUp);
    PLATFORM_FIELD(r, positionToGoDown);
}

void CameraMovementInY::Awake() {
    if (positionToGoDown) positionToGoDownY = positionToGoDown->position().y;
    if (positionToGoUp) positionToGoUpY = positionToGoUp->position().y;
    KeepCamera();
}

void CameraMovementInY::Start() { FindPlayer(); }

void CameraMovementInY::LateUpdate() {
    if (!TrackPlayer()) return;
    const float playerY = player->drawnPosition().y;
    FollowUp(playerY);
    FollowDown(playerY);
}

void CameraMovementInY::FollowUp(float playerY) {
    const platform::Transform* deadZone = Marker(positionToGoUp, "positionToGoUp");
    const platform::Transform* limit = Marker(limitCamPositionUp, "limitCamPositionUp");
    if (!deadZone || !limit) return;
    // The view's present edge is tested, before the move: with the limit at 10 and a half height
    // of 5, a camera at 4.9 may still rise, one at 5.1 may not.
    if (playerY < deadZone->position().y || limit->position().y < transform().position().y + halfHeight() || playerVelocity.y <= 0.0f) return;
    const platform::Vector3 local = transform().localPosition();
    // With the camera starting at local y 0 and the marker recorded at 2, a player at 3 puts the
    // camera at 1, which brings the marker back onto the player.
    transform().setLocalPosition({local.x, playerY - positionToGoUpY, local.z});
}

void CameraMovementInY::FollowDown(float playerY) {
    const platform::Transform* deadZone = Marker(positionToGoDown, "positionToGoDown");
    const platform::Transform* limit = Marker(limitCamPositionDown, "limitCamPositionDown");
    if (!deadZone || !limit) return;
    if (playerY > deadZone->position().y || limit->position().y > transform().position().y - halfHeight() || playerVelocity.y >= 0.0f) return;
    const platform::Vector3 local = transform().localPosition();
    transform().setLocalPosition({local.x, playerY - positionToGoDownY, local.z});
}
