/*
 * Checks the camera's conversion between world and screen points and the choice of the main
 * camera. The conversion depends on the shared Screen size, which the fixture sets to 400 by 200
 * before each test and puts back afterwards so that other tests see the default.
 */
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class CameraTest : public testing_support::EngineTest {
protected:
    CameraTest() { Screen::SetSize(400, 200); }
    ~CameraTest() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }
};

TEST_F(CameraTest, ScreenPointsAndWorldPointsConvertBothWays) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.transform().setPosition({10.0f, -4.0f, -10.0f});
    camera.orthographicSize = 2.0f;  // 4 units high on 200 pixels: 50 pixels per unit
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 50.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);

    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The view is 8 by 4 units around (10, -4), so its lower-left corner is (6, -6) and maps to
    // pixel (0, 0), with y growing upwards. The screen z is the distance from the camera: 5 -
    // (-10) = 15 in the last case.
    const Case cases[] = {
        {{10.0f, -4.0f, 0.0f}, {200.0f, 100.0f, 10.0f}},  // the centre, 10 units in front
        {{6.0f, -6.0f, 0.0f}, {0.0f, 0.0f, 10.0f}},       // the lower-left corner
        {{11.0f, -3.0f, 5.0f}, {250.0f, 150.0f, 15.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
        const Vector3 back = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
    }

    // After a quarter turn the camera's right points along the world's up, so one unit up becomes
    // 50 pixels right of the centre: 200 + 50.
    camera.transform().setRotation(fromZ(90.0f));
    const Vector3 turned = camera.WorldToScreenPoint({10.0f, -3.0f, 0.0f});  // one unit above the centre
    EXPECT_NEAR(turned.x, 250.0f, 1e-3f) << "a camera turned left sees what is above it on its right";
    EXPECT_NEAR(turned.y, 100.0f, 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneOrElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = GameObject::Create("First").AddComponent<Camera>();
    Camera& tagged = GameObject::Create("Tagged").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    // The tag wins over creation order, and setting it after the component was added is enough.
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &tagged);
    // A disabled camera is passed over even with the tag, and the choice falls back to the first
    // enabled one.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
}

} // namespace
