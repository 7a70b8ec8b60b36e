#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "presentation/camera_movement_in_x.h"
#include "presentation/camera_movement_in_y.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

/// 1280 x 720 pixels and an orthographic size of 5.
constexpr float halfHeight = 5.0f;
constexpr float halfWidth = 5.0f * 1280.0f / 720.0f;

/// A player to follow and a camera at the origin with dead-zone markers 2 units from its centre
/// each way; the followers are set up by the tests.
class CameraMovementTest : public testing_support::EngineTest {
protected:
    CameraMovementTest() {
        PhysicsWorld::Install(*engine).setGravity({0.0f, 0.0f});
        player = &GameObject::Create("Player");
        player->AddComponent<Rigidbody2D>().setBodyType(Rigidbody2D::BodyType::Kinematic);
        player->AddComponent<Player>();
        camera = &GameObject::Create("Camera");
        camera->SetActive(false);
        camera->transform().setPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<Camera>().orthographicSize = halfHeight;
        right = Marker("Right", {2.0f, 0.0f}, camera);
        left = Marker("Left", {-2.0f, 0.0f}, camera);
        up = Marker("Up", {0.0f, 2.0f}, camera);
        down = Marker("Down", {0.0f, -2.0f}, camera);
    }

    Transform* Marker(const char* name, Vector2 position, GameObject* parent = nullptr) {
        GameObject& marker = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        marker.transform().setLocalPosition({position.x, position.y, 0.0f});
        return &marker.transform();
    }

    /// A horizontal follower within the limits at `leftLimit` and `rightLimit`.
    CameraMovementInX& FollowInX(float leftLimit = -50.0f, float rightLimit = 50.0f) {
        auto& follower = camera->AddComponent<CameraMovementInX>();
        follower.limitCamPositionLeft = Marker("Left limit", {leftLimit, 0.0f});
        follower.limitCamPositionRight = Marker("Right limit", {rightLimit, 0.0f});
        follower.positionToGoLeft = left;
        follower.positionToGoRight = right;
        camera->SetActive(true);
        return follower;
    }
    CameraMovementInY& FollowInY(float downLimit = -50.0f, float upLimit = 50.0f) {
        auto& follower = camera->AddComponent<CameraMovementInY>();
        follower.limitCamPositionDown = Marker("Down limit", {0.0f, downLimit});
        follower.limitCamPositionUp = Marker("Up limit", {0.0f, upLimit});
        follower.positionToGoDown = down;
        follower.positionToGoUp = up;
        camera->SetActive(true);
        return follower;
    }

    /// Puts the player at `position` and runs a frame.
    void PlayerAt(Vector2 position, float seconds = 0.1f) {
        player->transform().setPosition({position.x, position.y, 0.0f});
        RunFrames(1, seconds);
    }
    Vector3 CameraAt() const { return camera->transform().position(); }

    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    Transform *right = nullptr, *left = nullptr, *up = nullptr, *down = nullptr;
};

TEST_F(CameraMovementTest, TheViewOfA16By9ScreenIsWiderByTheAspect) {
    auto& follower = FollowInX();
    EXPECT_NEAR(follower.halfWidth(), 8.888889f, 1e-5f);
    EXPECT_EQ(follower.halfHeight(), 5.0f);
}

TEST_F(CameraMovementTest, TheCameraFollowsOutwardMovementBeyondTheDeadZoneInsideTheLimits) {
    FollowInX(-10.0f, 20.0f);
    PlayerAt({0.0f, 0.0f});
    for (float x = 0.0f; x <= 1.95f; x += 0.25f) PlayerAt({x, 0.0f});
    EXPECT_EQ(CameraAt().x, 0.0f);
    PlayerAt({3.0f, 0.0f});
    EXPECT_FLOAT_EQ(CameraAt().x, 1.0f);
    EXPECT_FLOAT_EQ(right->position().x, 3.0f);
    // Walking back inside the dead zone leaves the camera where it is.
    PlayerAt({2.0f, 0.0f});
    EXPECT_FLOAT_EQ(CameraAt().x, 1.0f);
    // Far to the right the view stops at the limit.
    for (float x = 3.0f; x < 40.0f; x += 0.5f) {
        PlayerAt({x, 0.0f});
        EXPECT_LE(CameraAt().x + halfWidth, 20.0f) << x;
    }
    EXPECT_FLOAT_EQ(CameraAt().x + halfWidth, 20.0f);
    // And to the left likewise, following all the way back.
    for (float x = 40.0f; x > -40.0f; x -= 0.5f) {
        PlayerAt({x, 0.0f});
        EXPECT_GE(CameraAt().x - halfWidth, -10.0f) << x;
    }
    EXPECT_FLOAT_EQ(CameraAt().x - halfWidth, -10.0f);
}

TEST_F(CameraMovementTest, ACameraFarFromTheOriginKeepsItsDeadZoneOnThePlayer) {
    // The markers are recorded as offsets from the camera, wherever the level puts it.
    camera->transform().setPosition({100.0f, 40.0f, -10.0f});
    FollowInX(0.0f, 200.0f);
    FollowInY(0.0f, 200.0f);
    PlayerAt({100.0f, 40.0f});
    for (float x = 100.0f; x <= 106.0f; x += 0.25f) PlayerAt({x, 40.0f});
    EXPECT_FLOAT_EQ(right->position().x, 106.0f);
    for (float x = 106.0f; x >= 96.0f; x -= 0.25f) PlayerAt({x, 40.0f});
    EXPECT_FLOAT_EQ(left->position().x, 96.0f);
    for (float y = 40.0f; y >= 36.0f; y -= 0.1f) PlayerAt({96.0f, y});
    for (int frame = 0; frame < 30; ++frame) PlayerAt({96.0f, 36.0f});
    EXPECT_NEAR(down->position().y, 36.0f, 0.02f);
}

TEST_F(CameraMovementTest, TheViewStartsInsideTheLimitsAndCentredWhereTheLevelIsSmallerThanTheView) {
    const struct {
        Vector2 from, to;
        Vector2 expected;
    } cases[] = {
        {{0.0f, 0.0f}, {100.0f, 100.0f}, {halfWidth, halfHeight}},
        {{-100.0f, -100.0f}, {-20.0f, -20.0f}, {-20.0f - halfWidth, -20.0f - halfHeight}},
        {{-4.0f, -2.0f}, {6.0f, 4.0f}, {1.0f, 1.0f}},
    };
    for (const auto& level : cases) {
        camera->SetActive(false);
        camera->transform().setPosition({0.0f, 0.0f, -10.0f});
        for (auto* follower : camera->GetComponents<CameraFollower>()) DestroyImmediate(follower);
        FollowInX(level.from.x, level.to.x);
        FollowInY(level.from.y, level.to.y);
        RunFrames(1);
        EXPECT_FLOAT_EQ(CameraAt().x, level.expected.x) << level.from.x;
        EXPECT_FLOAT_EQ(CameraAt().y, level.expected.y) << level.from.y;
        EXPECT_EQ(CameraAt().z, -10.0f);
    }
}

TEST_F(CameraMovementTest, APlayerAtRestBeyondTheMarkerDoesNotMoveTheCamera) {
    auto& follower = FollowInX();
    PlayerAt({5.0f, 0.0f});
    const Vector3 settled = CameraAt();
    PlayerAt({5.0f, 0.0f});
    PlayerAt({5.0f, 0.0f});
    EXPECT_EQ(follower.playerVelocity.x, 0.0f);
    EXPECT_EQ(CameraAt(), settled);
}

TEST_F(CameraMovementTest, AViewAtTheLimitStaysThere) {
    // The view's right edge stands exactly at the limit: a move beyond it is not made.
    FollowInX(-50.0f, halfWidth);
    PlayerAt({0.0f, 0.0f});
    PlayerAt({4.0f, 0.0f});
    EXPECT_EQ(CameraAt().x, 0.0f);
}

TEST_F(CameraMovementTest, ATeleportShowsALargeSpeedForOneFrameOnly) {
    auto& follower = FollowInX();
    PlayerAt({0.0f, 0.0f});
    PlayerAt({30.0f, 0.0f}, 0.1f);
    EXPECT_FLOAT_EQ(follower.playerVelocity.x, 300.0f);
    PlayerAt({30.0f, 0.0f}, 0.1f);
    EXPECT_EQ(follower.playerVelocity.x, 0.0f);
}

TEST_F(CameraMovementTest, WhilePausedTheFollowersSkipTheirStep) {
    auto& inX = FollowInX();
    auto& inY = FollowInY();
    PlayerAt({0.0f, 0.0f});
    const Vector3 settled = CameraAt();
    Time::SetTimeScale(0.0f);
    PlayerAt({0.0f, 0.0f});
    PlayerAt({0.0f, 0.0f});
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(CameraAt(), settled);
    for (float speed : {inX.playerVelocity.x, inX.playerVelocity.y, inY.playerVelocity.x, inY.playerVelocity.y})
        EXPECT_TRUE(std::isfinite(speed));
}

TEST_F(CameraMovementTest, TheVerticalFollowerEasesTowardsTheHeightItFollowsAndNeverShowsBeyondTheLimits) {
    FollowInY(-6.0f, 12.0f);
    PlayerAt({0.0f, 0.0f}, 1.0f / 60.0f);
    // A rise of 3 past the upper marker: the camera closes on 1 a share at a time, never beyond.
    PlayerAt({0.0f, 3.0f}, 1.0f / 60.0f);
    float before = CameraAt().y;
    EXPECT_GT(before, 0.0f);
    EXPECT_LT(before, 0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        PlayerAt({0.0f, 3.0f}, 1.0f / 60.0f);
        EXPECT_GE(CameraAt().y, before);
        EXPECT_LE(CameraAt().y, 1.0f);
        before = CameraAt().y;
    }
    EXPECT_NEAR(CameraAt().y, 1.0f, 1e-3f);
    // A fall past the bottom of the level, as after a death in a pit: the view stops at the limit.
    for (float y = 3.0f; y > -30.0f; y -= 0.3f) {
        PlayerAt({0.0f, y}, 1.0f / 60.0f);
        EXPECT_GE(CameraAt().y - halfHeight, -6.0f - 1e-4f) << y;
    }
    EXPECT_NEAR(CameraAt().y - halfHeight, -6.0f, 1e-3f);
    EXPECT_EQ(CameraAt().x, 0.0f);
}

TEST_F(CameraMovementTest, APlayerCarriedFurtherThanHalfTheViewInOneFrameIsCutTo) {
    FollowInY();
    PlayerAt({0.0f, 0.0f}, 1.0f / 60.0f);
    PlayerAt({0.0f, 20.0f}, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(CameraAt().y, 18.0f);
    // 4.5 down: the followed height is 17.5, and the camera eases towards it.
    PlayerAt({0.0f, 15.5f}, 1.0f / 60.0f);
    EXPECT_GT(CameraAt().y, 17.5f);
    EXPECT_LT(CameraAt().y, 18.0f);
}

TEST_F(CameraMovementTest, AMissingMarkerIsOneErrorAndTheCameraStays) {
    auto& follower = camera->AddComponent<CameraMovementInX>();
    follower.positionToGoLeft = left;
    follower.positionToGoRight = right;
    follower.limitCamPositionLeft = Marker("Left limit", {-50.0f, 0.0f});
    camera->SetActive(true);
    for (float x = 0.0f; x < 10.0f; x += 1.0f) PlayerAt({x, 0.0f});
    EXPECT_EQ(CameraAt().x, 0.0f);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("CameraMovementInX on 'Camera': limitCamPositionRight is not set; the camera stays where it is"));
}

TEST_F(CameraMovementTest, WithoutAPlayerOrACameraTheFollowerSaysSo) {
    player->SetActive(false);
    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<CameraMovementInY>();
    RunFrames(2);
    EXPECT_TRUE(Log::Contains("CameraMovementInY on 'Bare': the object has no Camera; it cannot follow the player"));
    EXPECT_TRUE(Log::Contains("CameraMovementInY on 'Bare': the scene has no Player to follow"));
}

} // namespace
