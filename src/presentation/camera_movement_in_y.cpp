#include "presentation/camera_movement_in_y.h"

#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

void CameraMovementInY::Reflect(platform::Reflection<CameraMovementInY>& r) {
    PLATFORM_FIELD(r, player);
    PLATFORM_FIELD(r, limitCamPositionUp);
    PLATFORM_FIELD(r, limitCamPositionDown);
    PLATFORM_FIELD(r, positionToGoUp);
    PLATFORM_FIELD(r, positionToGoDown);
    PLATFORM_FIELD(r, easing);
}

void CameraMovementInY::Awake() {
    RecordMarkers();
    KeepCamera();
}

// Offsets from the camera, so the dead zone is the same wherever the level puts the camera.
void CameraMovementInY::RecordMarkers() {
    const float cameraY = transform().position().y;
    if (positionToGoDown) positionToGoDownY = positionToGoDown->position().y - cameraY;
    if (positionToGoUp) positionToGoUpY = positionToGoUp->position().y - cameraY;
}

void CameraMovementInY::Start() {
    RecordMarkers();
    FindPlayer();
    platform::Vector3 at = transform().position();
    followedY = at.y;
    float down = 0.0f, up = 0.0f;
    if (!thisCamera || !Limits(down, up)) return;
    at.y = followedY = Inside(at.y, halfHeight(), down, up);
    transform().setPosition(at);
}

void CameraMovementInY::LateUpdate() {
    if (!TrackPlayer() || !Follow(followedY)) return;
    const float frameTime = platform::Time::deltaTime();
    platform::Vector3 at = transform().position();
    const bool carried = std::abs(playerVelocity.y) * frameTime > halfHeight();
    const float share = carried ? 1.0f : 1.0f - std::exp(-easing * frameTime);
    at.y += (followedY - at.y) * share;
    transform().setPosition(at);
}

bool CameraMovementInY::Follow(float& y) const {
    float down = 0.0f, up = 0.0f;
    const bool markers = Marker(positionToGoUp, "positionToGoUp") && Marker(positionToGoDown, "positionToGoDown");
    if (!markers || !Limits(down, up)) return false;
    y = Inside(Dragged(1, y, positionToGoDownY, positionToGoUpY), halfHeight(), down, up);
    return true;
}

bool CameraMovementInY::Limits(float& down, float& up) const {
    return LimitsOn(1, limitCamPositionDown, "limitCamPositionDown", limitCamPositionUp, "limitCamPositionUp", down, up);
}
