#include "presentation/camera_movement_in_x.h"

#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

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
    float left = 0.0f, right = 0.0f;
    if (!thisCamera || !Limits(left, right)) return;
    platform::Vector3 at = transform().position();
    at.x = Inside(at.x, halfWidth(), left, right);
    transform().setPosition(at);
}

// Offsets from the camera, so the dead zone is the same wherever the level puts the camera.
void CameraMovementInX::RecordMarkers() {
    const float cameraX = transform().position().x;
    if (positionToGoLeft) positionToGoLeftX = positionToGoLeft->position().x - cameraX;
    if (positionToGoRight) positionToGoRightX = positionToGoRight->position().x - cameraX;
}

void CameraMovementInX::LateUpdate() {
    if (!TrackPlayer()) return;
    platform::Vector3 at = transform().position();
    if (!Follow(at.x)) return;
    if (at.x != transform().position().x) transform().setPosition(at);
}

bool CameraMovementInX::Follow(float& x) const {
    float left = 0.0f, right = 0.0f;
    const bool markers = Marker(positionToGoRight, "positionToGoRight") && Marker(positionToGoLeft, "positionToGoLeft");
    if (!markers || !Limits(left, right)) return false;
    x = Inside(Dragged(0, x, positionToGoLeftX, positionToGoRightX), halfWidth(), left, right);
    return true;
}

bool CameraMovementInX::Limits(float& left, float& right) const {
    return LimitsOn(0, limitCamPositionLeft, "limitCamPositionLeft", limitCamPositionRight, "limitCamPositionRight", left, right);
}
