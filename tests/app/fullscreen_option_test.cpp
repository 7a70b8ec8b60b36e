#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace {

/// The options screen's full-screen toggle box, on a 1280x720 screen.
constexpr platform::Vector2 fullscreenToggle{506.0f, 195.0f};

class FullscreenOptionTest : public testing_support::ShippedLevelTest {
protected:
    FullscreenOptionTest() { platform::Screen::SetFullscreen(false); }
    ~FullscreenOptionTest() override { platform::Screen::SetFullscreen(false); }

    void Open(const char* scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(3);
    }
};

// The choice is made on the options screen, kept, and applied from the title screen at the
// next start of the game; a new game starts in a window.
TEST_F(FullscreenOptionTest, TheChoiceIsKeptAndAppliedAtTheNextStart) {
    Open("Title");
    EXPECT_FALSE(platform::Screen::fullscreen()) << "in a window until chosen";
    Open("Options");
    Tap(fullscreenToggle);
    EXPECT_TRUE(platform::Screen::fullscreen());

    StartNextRun();
    platform::Screen::SetFullscreen(false);
    Open("Title");
    EXPECT_TRUE(platform::Screen::fullscreen()) << "applied again after a restart";
    Open("World1-Level1");
    EXPECT_TRUE(platform::Screen::fullscreen()) << "and kept through the scenes";

    Open("Options");
    Tap(fullscreenToggle);
    EXPECT_FALSE(platform::Screen::fullscreen());
    StartNextRun();
    Open("Title");
    EXPECT_FALSE(platform::Screen::fullscreen());
}

} // namespace
