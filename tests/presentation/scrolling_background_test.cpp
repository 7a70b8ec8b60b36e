/*
 * Checks how the scrolling components turn elapsed time or a followed position into a texture
 * offset, on a mesh material and on a raw image. The fixture supplies the main camera; each test
 * then configures a layer while it is inactive, activates it, advances time or moves the followed
 * transform, and reads the offset back. The expected numbers fit one formula throughout: offset =
 * driver * rate / 10, where the driver is either seconds or an x position.
 */
#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/raw_image.h"
#include "presentation/scroll_raw_image.h"
#include "presentation/scroll_texture.h"
#include "support/engine_test.h"

namespace {

using platform::GameObject;
using Follow = ScrollingBackground::PositionToFollow;

class ScrollingBackgroundTest : public testing_support::EngineTest {
protected:
    ScrollingBackgroundTest() {
        GameObject& camera = GameObject::Create("Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<platform::Camera>();
        cameraTransform = &camera.transform();
    }

    /// A mesh background scrolled along x at `rate`; y starts at 0.3 and is not driven.
    ScrollTexture& Background(bool constant, float rate, Follow follow = Follow::CameraPosition) {
        GameObject& layer = GameObject::Create("Layer");
        // Inactive until its fields are set, so that whatever the component does on activation
        // sees the final configuration.
        layer.SetActive(false);
        layer.AddComponent<platform::MeshRenderer>().material.mainTextureOffset = {0.0f, 0.3f};
        auto& scroll = layer.AddComponent<ScrollTexture>();
        scroll.constantScroll = constant;
        scroll.positionToFollow = follow;
        scroll.scrollInX = true;
        scroll.velocityToScrollInX = rate;
        layer.SetActive(true);
        return scroll;
    }
    static platform::Vector2 Offset(const ScrollTexture& scroll) { return scroll.image->material.mainTextureOffset; }

    platform::Transform* cameraTransform = nullptr;
};

TEST_F(ScrollingBackgroundTest, AConstantScrollWrapsKeepingItsSignAndStandsStillWhilePaused) {
    const std::pair<float, float> cases[] = {{5.0f, 0.5f}, {-5.0f, -0.5f}};
    for (const auto& [rate, expected] : cases) {
        SCOPED_TRACE(rate);
        ScrollTexture& scroll = Background(true, rate);
        // The zero-length frame lets the component begin without adding scroll. The 30 frames of
        // 0.1 s then make 3 seconds: 5 * 3 / 10 = 1.5 wraps to 0.5, and -1.5 wraps to -0.5, not to
        // +0.5.
        RunFrames(1, 0.0f);
        RunFrames(30, 0.1f);
        EXPECT_NEAR(Offset(scroll).x, expected, 1e-4f);
        EXPECT_FLOAT_EQ(Offset(scroll).y, 0.3f) << "an axis not driven keeps its offset";
        platform::Time::SetTimeScale(0.0f);
        RunFrames(10, 0.1f);
        EXPECT_NEAR(Offset(scroll).x, expected, 1e-4f);
        // The time scale is shared by the whole engine, so without this reset the second rate
        // would run with time stopped.
        platform::Time::SetTimeScale(1.0f);
        engine->DestroyImmediate(scroll.gameObject());
    }
}

TEST_F(ScrollingBackgroundTest, AFollowingScrollIsInProportionToTheCamera) {
    ScrollTexture& scroll = Background(false, 1.0f);
    cameraTransform->setPosition({20.0f, 4.0f, -10.0f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Offset(scroll).x, 2.0f);
}

TEST_F(ScrollingBackgroundTest, FollowingThePlayerKeepsTheOffsetsWhileThereIsNoPlayer) {
    ScrollTexture& scroll = Background(false, 1.0f, Follow::PlayerPosition);
    GameObject& hero = GameObject::Create("Hero");
    hero.transform().setPosition({10.0f, 0.0f, 0.0f});
    // Assigned by hand because this hero carries no Player component. Its x of 10 gives the offset
    // 1.0, which has to survive the hero's destruction instead of falling back to 0.
    Player::playerTransform = &hero.transform();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Offset(scroll).x, 1.0f);
    engine->DestroyImmediate(hero);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Offset(scroll).x, 1.0f);
}

TEST_F(ScrollingBackgroundTest, ARawImageMovesTheCornerOfItsTextureRectangleAndKeepsItsSize) {
    GameObject& sky = GameObject::Create("Sky");
    sky.SetActive(false);
    sky.AddComponent<platform::RawImage>().uvRect = {0.0f, 0.0f, 3.0f, 1.0f};
    auto& scroll = sky.AddComponent<ScrollRawImage>();
    scroll.scrollInX = true;
    scroll.velocityToScrollInX = 0.5f;
    sky.SetActive(true);
    // The corner moves to 8 * 0.5 / 10 = 0.4; the width of 3 must come through unchanged.
    cameraTransform->setPosition({8.0f, 0.0f, -10.0f});
    RunFrames(1);
    const platform::Rect rect = scroll.image->uvRect;
    EXPECT_FLOAT_EQ(rect.x, 0.4f);
    EXPECT_FLOAT_EQ(rect.width, 3.0f);
}

} // namespace
