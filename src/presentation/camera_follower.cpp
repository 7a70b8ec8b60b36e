#include "presentation/camera_follower.h"

#include <algorithm>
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

namespace {

/// The player the game published when it is in play, else the first active one in the scenes:
/// asking the publication spares a walk over every object of a crowded level.
const Player* PlayerToFollow() {
    const platform::GameObject* published = Player::instance();
    if (published && published->activeInHierarchy()) {
        if (const Player* player = published->GetComponent<Player>()) return player;
    }
    return platform::FindObjectOfType<Player>();
}

} // namespace

// A dynamic body the camera follows is drawn interpolated, or the whole view would judder.
void CameraFollower::FindPlayer() {
    const Player* found = PlayerToFollow();
    if (!found) {
        platform::Log::Error(typeName() + " on '" + name() + "': the scene has no Player to follow");
        return;
    }
    player = &found->transform();
    prevPos = player->drawnPosition();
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

float CameraFollower::Dragged(int axis, float centre, float lowEdge, float highEdge) const {
    const float at = player->drawnPosition()[axis];
    const float speed = playerVelocity[axis];
    if (speed > 0.0f && at >= centre + highEdge) return at - highEdge;
    if (speed < 0.0f && at <= centre + lowEdge) return at - lowEdge;
    return centre;
}

bool CameraFollower::LimitsOn(int axis, const platform::Handle<platform::Transform>& low, std::string_view lowField,
                              const platform::Handle<platform::Transform>& high, std::string_view highField, float& lowAt, float& highAt) const {
    const platform::Transform* lowMarker = Marker(low, lowField);
    const platform::Transform* highMarker = Marker(high, highField);
    if (!lowMarker || !highMarker) return false;
    lowAt = lowMarker->position()[axis];
    highAt = highMarker->position()[axis];
    return true;
}

const platform::Transform* CameraFollower::Marker(const platform::Handle<platform::Transform>& marker, std::string_view field) const {
    if (const platform::Transform* found = marker.get()) return found;
    platform::Log::ErrorOnce(typeName() + " on '" + name() + "': " + std::string(field) + " is not set; the camera stays where it is");
    return nullptr;
}

float CameraFollower::Inside(float centre, float halfSize, float low, float high) {
    if (high - low <= 2.0f * halfSize) return (low + high) * 0.5f;
    return std::clamp(centre, low + halfSize, high - halfSize);
}

float CameraFollower::halfHeight() const { return thisCamera->orthographicSize; }

// A size of 5 with an aspect of 1.6 gives 8.
float CameraFollower::halfWidth() const { return thisCamera->orthographicSize * thisCamera->aspect(); }
