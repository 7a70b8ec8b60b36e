#include "presentation/camera_movement_in_x.h"

#include "platform/core/registry.h"
#include "platform/core/transform.h"

void CameraMovementInX::Reflect(platform::Reflection<CameraMovementInX>& r) {
    PLATFORM_FIELD(r, player);
    PLATFORM_FIELD(r, limitCamPositionRight);
    PLATFORM_FIELD(r, limitCamPositionLeft);
    PLATFORM_FIELD(r, positionToGoRight);
    PLATFORM_FIELD(r, positionToGoLeft);
}

void CameraMovementInX::Awake() {
    RecordMarkers();
    KeepCamera();
}

void CameraMovementInX::Start() {
    RecordMarkers();
    FindPlayer();
}

void CameraMovementInX::RecordMarkers() {
    if (positionToGoLeft) positionToGoLeftX = positionToGoLeft->position().x;
    if (positionToGoRight) positionToGoRightX = positionToGoRight->position().x;
}

void CameraMovementInX::LateUpdate() {
    if (!TrackPlayer()) return;
    const float playerX = player->drawnPosition().x;
    FollowRight(playerX);
    FollowLeft(playerX);
}

// The dead-zone marker is set on the player; a move that would show beyond the limit is undone,
// and so is one against the way followed: a camera placed ahead of the player at the start (a map
// whose markers stand in the world rather than on the camera) waits for it instead of jumping back
// past the other limit.
void CameraMovementInX::FollowRight(float playerX) {
    const platform::Transform* deadZone = Marker(positionToGoRight, "positionToGoRight");
    const platform::Transform* limit = Marker(limitCamPositionRight, "limitCamPositionRight");
    if (!deadZone || !limit) return;
    if (playerX < deadZone->position().x || limit->position().x < transform().position().x + halfWidth() || playerVelocity.x <= 0.0f) return;
    const platform::Vector3 before = transform().localPosition();
    if (playerX - positionToGoRightX < before.x) return;
    transform().setLocalPosition({playerX - positionToGoRightX, before.y, before.z});
    if (limit->position().x <= transform().position().x + halfWidth()) transform().setLocalPosition(before);
}

void CameraMovementInX::FollowLeft(float playerX) {
    const platform::Transform* deadZone = Marker(positionToGoLeft, "positionToGoLeft");
    const platform::Transform* limit = Marker(limitCamPositionLeft, "limitCamPositionLeft");
    if (!deadZone || !limit) return;
    if (playerX > deadZone->position().x || limit->position().x > transform().position().x - halfWidth() || playerVelocity.x >= 0.0f) return;
    const platform::Vector3 before = transform().localPosition();
    if (playerX - positionToGoLeftX > before.x) return;
    transform().setLocalPosition({playerX - positionToGoLeftX, before.y, before.z});
    if (limit->position().x >= transform().position().x - halfWidth()) transform().setLocalPosition(before);
}
