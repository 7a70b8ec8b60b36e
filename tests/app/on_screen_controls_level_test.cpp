#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "core/player.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::PlatformKind;

constexpr const char* optionKey = "toggleValueShowOnScreenControls";

class OnScreenControlsLevelTest : public testing_support::ShippedLevelTest {
protected:
    // The simulated platform is set through a static call and would outlast the test, so it is
    // cleared here, even when a test ends early on a failed assertion.
    ~OnScreenControlsLevelTest() override { platform::Device::SimulatePlatform(std::nullopt); }

    void UseMouseAsTouch(bool on) {
        platform::InputSettings settings;
        settings.mouseAsTouch = on;
        engine->AddModule(std::make_unique<platform::InputModule>(settings));
    }

    /// Loads the first level and tells whether its on-screen controls show.
    bool ControlsShownInTheFirstLevel() {
        EXPECT_TRUE(platform::SceneManager::LoadScene("World1-Level1"));
        RunFrames(2);
        // With `true`, Find also returns an inactive object. The cases that expect hidden controls
        // need this: the object must exist and yet not be active.
        const GameObject* controls = GameObject::Find("Canvas/MobileControls", true);
        EXPECT_NE(controls, nullptr);
        // A missing object has already failed the expectation above; the null test keeps it from
        // being dereferenced as well.
        return controls && controls->activeInHierarchy();
    }
};

struct Setting {
    const char* what;  // the case's name
    PlatformKind platform;
    bool mouseAsTouch;
    // Empty means that nothing is written to the store, as on a first run, which is not the same
    // case as a stored 0.
    std::optional<int> storedOption;
    bool shown;
};

class OnScreenControlsSettingTest : public OnScreenControlsLevelTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(OnScreenControlsSettingTest, TheControlsShowOnTouchPlatformsWithTheMouseAsAFingerOrByChoiceAndHideOtherwise) {
    const Setting& setting = GetParam();
    // The option, the platform and the input settings are all in place before the level loads,
    // because the helper below loads it and looks only two frames later.
    if (setting.storedOption) platform::KeyValueStore::SetInt(optionKey, *setting.storedOption);
    platform::Device::SimulatePlatform(setting.platform);
    UseMouseAsTouch(setting.mouseAsTouch);
    EXPECT_EQ(ControlsShownInTheFirstLevel(), setting.shown);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u);
}

// The option can add the controls but not take them away from a touch platform: Linux with a
// stored 1 shows them, and Android with a stored 0 shows them too. A mouse that acts as a finger
// also outweighs a stored 0.
INSTANTIATE_TEST_SUITE_P(PlatformsAndChoices, OnScreenControlsSettingTest,
                         ::testing::Values(Setting{"DesktopOnAFirstRun", PlatformKind::Linux, false, std::nullopt, false},
                                           Setting{"DesktopWithTheOptionOff", PlatformKind::Linux, false, 0, false},
                                           Setting{"DesktopWithTheOptionOn", PlatformKind::Linux, false, 1, true},
                                           Setting{"DesktopWithTheMouseAsAFinger", PlatformKind::Windows, true, 0, true},
                                           Setting{"PhoneWithTheOptionOff", PlatformKind::Android, false, 0, true},
                                           Setting{"BrowserOnAFirstRun", PlatformKind::Web, false, std::nullopt, true}),
                         [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.what); });

TEST_F(OnScreenControlsLevelTest, TheOptionsToggleShowsAndHidesTheControlsAtOnceAndIsKept) {
    ASSERT_FALSE(ControlsShownInTheFirstLevel());
    auto* toggle = GameObject::Find("Canvas/Options/Controls Toggle", true)->GetComponent<platform::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn());

    // No frame is run between switching the toggle and looking, so the controls and the stored
    // value must change within the call itself.
    toggle->SetIsOn(true);
    EXPECT_TRUE(GameObject::Find("Canvas/MobileControls", true)->activeInHierarchy());
    EXPECT_EQ(platform::KeyValueStore::GetInt(optionKey), 1);
    toggle->SetIsOn(false);
    EXPECT_FALSE(GameObject::Find("Canvas/MobileControls", true)->activeInHierarchy());
    // Switched on once more because the step before left the option off, and the next level is
    // expected to show the controls.
    toggle->SetIsOn(true);

    // The next level finds the choice stored and shows its controls from the start.
    ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level2"));
    RunFrames(2);
    EXPECT_TRUE(GameObject::Find("Canvas/MobileControls", true)->activeInHierarchy());
}

// The first level's pad is centred 170 pixels from the bottom left corner, its jump button 150
// pixels from the bottom right one, on a 1280x720 screen.
TEST_F(OnScreenControlsLevelTest, AFingerOnThePadWalksThePlayerAndSlidingOntoJumpJumps) {
    platform::KeyValueStore::SetInt(optionKey, 1);
    // The interface takes its pointers from the input system here, so the touches of the timeline
    // below reach the pad and the button.
    events->SetPointerProvider([] { return platform::Input::Pointers(); });
    // From the pad's centre at 170, x 270 is 100 pixels to the right, which means walking right.
    // The jump button's centre is at 1280 - 150 = 1130.
    const platform::Vector2 padRight{270.0f, 170.0f}, jump{1130.0f, 150.0f};
    // One finger, number 0, makes the whole gesture: down on the pad at frame 10, onto the jump
    // button at 60, back to the pad at 75 and lifted at 100.
    engine->AddModule(std::make_unique<platform::InputModule>())
        .AddSource(std::make_unique<platform::TimelineInputSource>(
            platform::InputTimeline().BeginTouch(10, 0, padRight).MoveTouch(60, 0, jump).MoveTouch(75, 0, padRight).EndTouch(100, 0)));
    ASSERT_TRUE(ControlsShownInTheFirstLevel());
    const auto position = [] { return Player::instance()->transform().position(); };
    const float standing = position().y;

    // Loading the level has already run 2 frames, so the checks come after 60, 75, 155 and 175
    // frames in all. Changing one of these counts shifts every later check against the touch
    // timeline.
    RunFrames(58);
    EXPECT_GT(position().x, 3.0f) << "walking right while the finger holds the pad";
    EXPECT_NEAR(position().y, standing, 0.02f);
    RunFrames(15);
    EXPECT_GT(position().y, standing + 1.0f) << "the finger slid onto the jump button, the pad still held";
    RunFrames(80);
    // Taken 55 frames after the finger lifts, so that the player has come to rest before the two
    // positions are compared.
    const float stopped = position().x;
    RunFrames(20);
    EXPECT_NEAR(position().x, stopped, 1e-3f) << "the lifted finger let go of the pad";
    EXPECT_NEAR(position().y, standing, 0.02f);
}

// Turning the hints off while one shows takes it down at once.
TEST_F(OnScreenControlsLevelTest, TurningTheHintsOffTakesDownTheHintOnShow) {
    ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level1"));
    RunFrames(2);
    GameObject* hint = GameObject::Find("Canvas/Hint", true);
    ASSERT_NE(hint, nullptr);
    hint->SetActive(true);
    auto* toggle = GameObject::Find("Canvas/Options/Hints Toggle", true)->GetComponent<platform::Toggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(false);
    EXPECT_FALSE(hint->activeSelf());
    toggle->SetIsOn(true);
    EXPECT_FALSE(hint->activeSelf()) << "turning them on again shows no old hint";
}

} // namespace
