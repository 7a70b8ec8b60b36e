/*
 * Supplies the steps on which the axis followers build their LateUpdate. KeepCamera and FindPlayer
 * fill the two handles beforehand. TrackPlayer then runs first in each frame; when it returns
 * true, it has refreshed the speed and confirmed the camera, which halfHeight and halfWidth
 * dereference without a check.
 */
#include "presentation/camera_follower.h"

#include <string>

#include "core/player.h"
#include "core/sibling_component.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"

void CameraFollower::KeepCamera() { thisCamera = RequireSibling<platform::Camera>(*this, "Camera", "it cannot follow the player"); }

// A dynamic body the camera follows is drawn interpolated, or the whole view would judder.
void CameraFollower::FindPlayer() {
    const Player* found = platform::FindObjectOfType<Player>();
    if (!found) {
        platform::Log::Error(typeName() + " on '" + name() + "': the scene has no Player to follow");
        return;
    }
    player = &found->transform();
    auto* body = found->GetComponent<platform::Rigidbody2D>();
    if (body && body->bodyType() == platform::Rigidbody2D::BodyType::Dynamic) body->setInterpolation(platform::Rigidbody2D::Interpolation::Interpolate);
}

bool CameraFollower::TrackPlayer() {
    const platform::Transform* target = player.get();
    const float frameTime = platform::Time::deltaTime();
    if (!target || !thisCamera || frameTime <= 0.0f) return false;
    const platform::Vector3 position = target->drawnPosition();
    // Moving from x 2.0 to 2.1 in 0.02 s gives 5 units per second. prevPos is overwritten right
    // after, so a second call in the same frame would measure zero.
    playerVelocity = (position - prevPos) / frameTime;
    prevPos = position;
    return true;
}

const platform::Transform* CameraFollower::Marker(const platform::Handle<platform::Transform>& marker, std::string_view field) const {
    if (const platform::Transform* found = marker.get()) return found;
    platform::Log::ErrorOnce(typeName() + " on '" + name() + "': " + std::string(field) + " is not set; the camera stays where it is");
    return nullptr;
}

float CameraFollower::halfHeight() const { return thisCamera->orthographicSize; }

// A size of 5 with an aspect of 1.6 gives 8.
float CameraFollower::halfWidth() const { return thisCamera->orthographicSize * thisCamera->aspect(); }
