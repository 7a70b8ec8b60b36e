#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace {

/// A level's pause button and the pause menu's "Levels", on a 1280x720 screen.
constexpr platform::Vector2 pausePoint{1220.0f, 675.0f};
constexpr platform::Vector2 pausedLevelsPoint{640.0f, 170.0f};

class PauseAcrossScenesTest : public testing_support::ShippedLevelTest {
protected:
    void Open(const std::string& scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(5);
    }
    static bool PauseMenuShows() {
        const platform::GameObject* menu = platform::GameObject::Find("Canvas/PauseMenu");
        return menu && menu->activeInHierarchy();
    }
};

// Leaving a paused level for the level selection and opening another level starts it running,
// and its first press of pause pauses it.
TEST_F(PauseAcrossScenesTest, TheFirstPauseOfTheNextLevelPausesIt) {
    Open("World1-Level1");
    Tap(pausePoint);
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "paused";
    Tap(pausedLevelsPoint);
    RunFrames(30);
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "LevelSelection-World1");

    Open("World1-Level2");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f) << "the new level runs";
    Tap(pausePoint);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "its first pause pauses";
    EXPECT_TRUE(PauseMenuShows());
    Tap(pausePoint);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f) << "and the next resumes";
}

// The window losing the focus pauses the level as the pause button would; getting it back leaves
// the game paused until the player resumes.
TEST_F(PauseAcrossScenesTest, LosingTheWindowsFocusPausesTheLevel) {
    Open("World1-Level1");
    platform::Screen::NotifyFocus(false);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(PauseMenuShows());
    platform::Screen::NotifyFocus(true);
    RunFrames(5);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "still paused when the focus comes back";
    platform::Screen::NotifyFocus(false);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "losing it again does not resume";
    Tap(pausePoint);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f) << "the player resumes";
    EXPECT_FALSE(PauseMenuShows());
}

} // namespace
