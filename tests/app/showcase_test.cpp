/*
 * Checks the showcase scene in two ways: from outside, by running the executable and reading
 * pixels of its screenshot, and from inside, by loading the scene into a test engine and sending
 * it pointer events. The fixture sets the data root and the screen size before it loads the scene,
 * and the tap positions in the test hold for that 1280x720 size only.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/render/bitmap.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"
#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

TEST(ShowcaseTest, AHeadlessRunWritesTheLastFrameOfTheShowcase) {
    // The process id keeps test processes that run at the same time from writing to the same
    // picture.
    const fs::path picture = fs::temp_directory_path() / ("showcase_" + std::to_string(::getpid()) + ".png");
    const auto [code, output] = testing_support::RunPlatformer("--headless --data " + std::string(PLATFORMER_SOURCE_DIR) +
                                                               "/data --scene Showcase --frames 30 --screenshot " + picture.string());
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("0 warnings, 0 errors"), std::string::npos) << output;
    EXPECT_NE(output.find("screenshot written to " + picture.string()), std::string::npos) << output;

    Bitmap frame;
    std::string error;
    ASSERT_TRUE(LoadImageFile(picture, frame, error)) << error;
    // Removed as soon as it is loaded, so a failed check below leaves no file behind.
    fs::remove(picture);
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
    // Flat colours are compared exactly. Rows count from the top here: the health bar is at row 40
    // and the ground at row 700 of 720.
    const Rgba8 sky = unpackPixel(frame.at(640, 400));
    EXPECT_EQ(sky, (Rgba8{0x86, 0xbd, 0xf0, 255})) << "the camera's background";
    const Rgba8 dirt = unpackPixel(frame.at(40, 700));
    // Only the tint is checked, more red than blue, not an exact colour.
    EXPECT_GT(dirt.r, dirt.b) << "the ground";
    const Rgba8 health = unpackPixel(frame.at(500, 40));
    EXPECT_EQ(health, (Rgba8{0xe8, 0x5a, 0x5a, 255})) << "the health bar, drawn over the world";
}

TEST(ShowcaseTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The scene itself runs, as the test above shows, so the exit code 1 comes from the missing
    // folder.
    const auto [code, output] = testing_support::RunPlatformer("--headless --data " + std::string(PLATFORMER_SOURCE_DIR) +
                                                               "/data --scene Showcase --frames 1 --screenshot /nonexistent/folder/shot.png");
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("cannot write the screenshot"), std::string::npos) << output;
}

/// The showcase scene, loaded from the game's own data on a 1280x720 screen.
class ShowcaseSceneTest : public testing_support::EngineTest {
protected:
    ShowcaseSceneTest() {
        DataFolder::SetRoot(std::string(PLATFORMER_SOURCE_DIR) + "/data");
        Screen::SetSize(1280, 720);
        // The engine owns the module; events only points to it and is valid as long as the engine
        // is.
        events = &engine->AddModule(std::make_unique<UiEventSystem>());
        std::string error;
        // An EXPECT, since gtest's fatal ASSERT macros cannot be used in a constructor.
        EXPECT_NE(SceneFile::Load("Showcase", error), nullptr) << error;
        RunFrames(1);
    }

    // Both events carry pointer id 1 and the same position, which makes them one press and
    // release, with no frame run in between.
    void Tap(Vector2 at) {
        events->Process({{1, at, PointerState::Phase::Began}});
        events->Process({{1, at, PointerState::Phase::Ended}});
    }

    UiEventSystem* events = nullptr;
};

TEST_F(ShowcaseSceneTest, ItsControlsWorkThroughTheCallsBoundInTheFile) {
    GameObject& coins = *GameObject::Find("Coins");
    Toggle& toggle = *GameObject::Find("Canvas/Panel/Toggle")->GetComponent<Toggle>();
    Image& dial = *GameObject::Find("Canvas/Dial")->GetComponent<Image>();
    EXPECT_TRUE(coins.activeSelf());
    EXPECT_TRUE(toggle.isOn());
    EXPECT_FLOAT_EQ(dial.fillAmount, 0.65f);

    // Pointer heights count from the bottom, so 608 is 720 - 608 = 112 from the top, inside
    // 88..136.
    Tap({125.0f, 608.0f});  // the button, 40..210 by 88..136 from the top left
    EXPECT_FALSE(coins.activeSelf());
    EXPECT_FALSE(toggle.isOn());

    // The button left both off, so this tap has to turn the toggle on and bring the coins back.
    Tap({60.0f, 550.0f});  // the toggle's box
    EXPECT_TRUE(coins.activeSelf());
    EXPECT_TRUE(toggle.isOn());

    // The slider's handle moves within 52..258 (its track less the handle's margins).
    events->Process({{1, {155.0f, 502.0f}, PointerState::Phase::Began}});
    // 155 is the middle of the handle's range: (155 - 52) / (258 - 52) = 0.5, which the slider
    // passes on to the dial.
    events->Process({{1, {155.0f, 502.0f}, PointerState::Phase::Ended}});
    EXPECT_NEAR(dial.fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

} // namespace
