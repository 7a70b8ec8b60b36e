#include "app/play_test.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/player.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collider_shape.h"
#include "platform/render/camera.h"
#include "platform/scenes/scene_manager.h"
#include "presentation/camera_movement_in_x.h"
#include "presentation/camera_movement_in_y.h"

namespace app {

using platform::Vector2;
using platform::Vector3;

namespace {

/// A little air under the feet of a player stood at an object, as the levels place it.
constexpr float standingGap = 0.035f;

platform::Transform* PlayerTransform() {
    if (Player::playerTransform) return Player::playerTransform.get();
    platform::GameObject* player = platform::GameObject::FindWithTag("Player");
    return player ? &player->transform() : nullptr;
}

/// How far the player's solid shapes reach below its position.
float FeetBelow(const platform::GameObject& player) {
    const glm::mat4 world = player.transform().localToWorldMatrix();
    platform::Affine2 placement;
    placement.linear = glm::mat2(world[0][0], world[0][1], world[1][0], world[1][1]);
    std::vector<platform::ColliderShape> shapes;
    for (const platform::Collider2D* collider : player.GetComponents<platform::Collider2D>())
        if (!collider->isTrigger()) collider->AppendShapes(placement, shapes);
    float lowest = 0.0f;
    for (const platform::ColliderShape& shape : shapes) {
        if (shape.kind == platform::ColliderShape::Kind::Circle) lowest = std::min(lowest, shape.points[0].y - shape.radius);
        else
            for (int i = 0; i < shape.pointCount; ++i) lowest = std::min(lowest, shape.points[i].y);
    }
    return -lowest;
}

/// `value` within `low`..`high`; their middle when the range is empty (a level narrower than the view).
float Within(float value, float low, float high) { return low > high ? (low + high) * 0.5f : std::clamp(value, low, high); }

/// `at` moved into the part of the level the camera's followers keep its view within.
Vector3 WithinLimits(const platform::Camera& camera, Vector3 at) {
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * camera.aspect();
    if (const auto* x = camera.GetComponent<CameraMovementInX>(); x && x->limitCamPositionLeft && x->limitCamPositionRight)
        at.x = Within(at.x, x->limitCamPositionLeft->position().x + halfWidth, x->limitCamPositionRight->position().x - halfWidth);
    if (const auto* y = camera.GetComponent<CameraMovementInY>(); y && y->limitCamPositionDown && y->limitCamPositionUp)
        at.y = Within(at.y, y->limitCamPositionDown->position().y + halfHeight, y->limitCamPositionUp->position().y - halfHeight);
    return at;
}

bool ParsePoint(std::string_view text, Vector2& point) {
    const size_t comma = text.find(',');
    return comma != std::string_view::npos && platform::ParseNumber(text.substr(0, comma), point.x) &&
           platform::ParseNumber(text.substr(comma + 1), point.y);
}

} // namespace

bool PlayTest::PlacePlayer(std::string_view place, std::string& error) {
    Vector2 at;
    if (place.find(',') != std::string_view::npos) {
        if (!ParsePoint(place, at)) {
            error = "--at needs X,Y in metres or an object's name, not '" + std::string(place) + "'";
            return false;
        }
    } else {
        const platform::GameObject* marker = platform::GameObject::Find(place);
        const platform::Transform* player = PlayerTransform();
        if (!marker) {
            error = "--at: scene '" + platform::SceneManager::activeSceneName() + "' has no object named '" + std::string(place) + "'";
            return false;
        }
        at = Vector2(marker->transform().position());
        if (player) at.y += FeetBelow(player->gameObject()) + standingGap;
    }
    if (MovePlayer(at)) return true;
    error = "--at: scene '" + platform::SceneManager::activeSceneName() + "' has no player";
    return false;
}

bool PlayTest::MovePlayer(Vector2 at) {
    platform::Transform* player = PlayerTransform();
    if (!player) return false;
    const Vector3 from = player->position();
    player->setPosition({at.x, at.y, from.z});
    if (const platform::Camera* camera = platform::Camera::main())
        m_cameraPlace = camera->transform().position() + Vector3(at.x - from.x, at.y - from.y, 0.0f);
    return true;
}

void PlayTest::AfterFrame() {
    // The camera's followers measure their markers as they start: it moves once they have.
    if (m_cameraPlace) {
        if (platform::Camera* camera = platform::Camera::main()) camera->transform().setPosition(WithinLimits(*camera, *m_cameraPlace));
        m_cameraPlace.reset();
    }
    using platform::Input;
    static const platform::InputControl overlayKey = Input::FindButton("f2"), reloadKey = Input::FindButton("f5"),
                                        leftShift = Input::FindButton("left shift"), rightShift = Input::FindButton("right shift");
    if (Input::GetKeyDown(overlayKey)) m_overlay.Toggle();
    if (Input::GetKeyDown(reloadKey)) Reload(!Input::GetKey(leftShift) && !Input::GetKey(rightShift));
}

void PlayTest::Reload(bool keepPlace) {
    const std::string scene = platform::SceneManager::activeSceneName();
    const platform::Transform* player = PlayerTransform();
    const std::optional<Vector2> place = keepPlace && player ? std::optional<Vector2>(Vector2(player->position())) : std::nullopt;
    const platform::Camera* camera = platform::Camera::main();
    const std::optional<Vector3> view = keepPlace && camera ? std::optional<Vector3>(camera->transform().position()) : std::nullopt;
    // Templates are read again too: a level is often changed through them.
    platform::Engine::current().templates().Clear();
    if (!platform::SceneManager::LoadScene(scene)) return;
    if (place && MovePlayer(*place)) m_cameraPlace = view;
    platform::Log::Info("scene '" + scene + "' reloaded from disk" + (place ? ", the player where it stood" : ""));
}

} // namespace app
