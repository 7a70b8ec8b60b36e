#include <string>

#include <gtest/gtest.h>

#include <memory>

#include "persistence/weapon_inventory.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/text.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnSavedData::WeaponInventory::Bullets;

/// The pause button of a level, on a 1280x720 screen.
constexpr platform::Vector2 hudPauseButton{1220.0f, 675.0f};

class LevelHudTest : public testing_support::ShippedLevelTest {};

TEST_F(LevelHudTest, TheMapLevelsShowThePistolsBulletsAsTheyChange) {
    for (const char* level : {"World2-Level1", "World2-Level2", "World2-Level3"}) {
        SCOPED_TRACE(level);
        Bullets::SetBulletsToGun(0, 12);
        ASSERT_TRUE(platform::SceneManager::LoadScene(level));
        RunFrames(2);
        const GameObject* count = GameObject::Find("UI/Canvas/Pistol Bullets/Count");
        ASSERT_TRUE(count);
        EXPECT_EQ(count->GetComponent<platform::Text>()->text, " 12");
        Bullets::SetBulletsToGun(0, 7);
        RunFrames(10);
        EXPECT_EQ(count->GetComponent<platform::Text>()->text, " 7");
    }
}

// Whatever a level adds to its canvas (hints, weapon icons, bullet counts), the pause menu opens
// in front of it.
TEST_F(LevelHudTest, ThePauseMenuOpensInFrontOfEverythingOnItsCanvas) {
    struct Case {
        const char* level;
        const char* canvas;
    };
    for (const Case& c : {Case{"World1-Level1", "Canvas"}, Case{"World1-Level3", "Canvas"}, Case{"World1-Bonus", "Canvas"}, Case{"World2-Level1", "UI/Canvas"}}) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(platform::SceneManager::LoadScene(c.level));
        RunFrames(2);
        Tap(hudPauseButton);
        RunFrames(1);
        const GameObject* menu = GameObject::Find(std::string(c.canvas) + "/PauseMenu");
        ASSERT_TRUE(menu);
        const platform::Transform& canvas = *menu->transform().parent();
        EXPECT_EQ(&canvas.GetChild(canvas.childCount() - 1)->gameObject(), menu);
        Tap(hudPauseButton);
        RunFrames(1);
    }
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

// A map level's pause menu offers the options too: the canvas template brings the panel and its
// managers, which leave the canvas to live on as roots of their own.
TEST_F(LevelHudTest, AMapLevelsPauseMenuOpensTheOptionsWhoseHintsSwitchHidesTheControlsLine) {
    ASSERT_TRUE(platform::SceneManager::LoadScene("World2-Level1"));
    RunFrames(2);
    for (const char* manager : {"Game Options", "Audio Settings"}) {
        const GameObject* root = GameObject::Find(manager);
        ASSERT_TRUE(root) << manager;
        EXPECT_EQ(root->transform().parent(), nullptr) << manager;
    }
    Tap(hudPauseButton);
    RunFrames(1);
    Tap({640.0f, 370.0f});
    RunFrames(1);
    ASSERT_TRUE(GameObject::Find("UI/Canvas/Options"));
    ASSERT_TRUE(GameObject::Find("UI/Canvas/Controls"));
    Tap({505.0f, 330.0f});
    RunFrames(1);
    EXPECT_EQ(GameObject::Find("UI/Canvas/Controls"), nullptr) << "the hints are off";

    ASSERT_TRUE(platform::SceneManager::LoadScene("World2-Level2"));
    RunFrames(2);
    EXPECT_EQ(GameObject::Find("UI/Canvas/Controls"), nullptr) << "and stay off in the next level";
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Warning), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

// The controls line of a level names the keys, the on-screen pad and buttons, or the
// controller's, whichever the player pushed last.
TEST_F(LevelHudTest, TheControlsLineNamesTheControlsOfTheDeviceInUse) {
    auto& input = engine->AddModule(std::make_unique<platform::InputModule>(platform::InputSettings{}));
    input.AddSource(std::make_unique<platform::TimelineInputSource>(
        platform::InputTimeline().Press(5, "joystick button 0").Release(6, "joystick button 0").BeginTouch(10, 0, {600, 300}).EndTouch(11, 0).Press(15, "left")));
    ASSERT_TRUE(platform::SceneManager::LoadScene("World2-Level1"));
    const auto line = [] { return GameObject::Find("UI/Canvas/Controls")->GetComponent<platform::Text>()->text; };
    RunFrames(2);
    EXPECT_EQ(line().rfind("\u2190 \u2192 walk", 0), 0u) << line();
    RunFrames(5);
    EXPECT_EQ(line().rfind("the stick walks     A jumps", 0), 0u) << line();
    RunFrames(5);
    EXPECT_EQ(line().rfind("the pad walks     Jump jumps", 0), 0u) << line();
    RunFrames(5);
    EXPECT_EQ(line().rfind("\u2190 \u2192 walk", 0), 0u) << line();
}

/// The shipped game with a sound backend that records what it plays.
class ButtonClicksTest : public testing_support::ShippedLevelTest {
protected:
    ButtonClicksTest() {
        platform::AudioClips::Clear();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        engine->AddModule(std::make_unique<platform::AudioModule>(std::move(backend)));
    }

    /// The clicks heard since the last call.
    int Clicks() {
        int clicks = 0;
        for (const platform::AudioRecord& record : silent->records()) clicks += record.clip == "effects/click" ? 1 : 0;
        silent->ClearRecords();
        return clicks;
    }

    platform::SilentAudioBackend* silent = nullptr;
};

// A menu's buttons click, those a menu makes itself too (the level boxes), and a button with a
// click sound of its own clicks once, not twice.
TEST_F(ButtonClicksTest, EveryButtonOfTheMenusAndOfAMapLevelsCanvasClicksOnce) {
    struct Case {
        const char* scene;
        std::vector<platform::Vector2> taps;
    };
    const std::vector<Case> cases{
        {"Shop", {{300.0f, 480.0f}}},
        {"LevelSelection-World1", {{340.0f, 420.0f}}},
        {"World2-Level1", {hudPauseButton, {640.0f, 370.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(platform::SceneManager::LoadScene(c.scene));
        RunFrames(2);
        Clicks();
        for (platform::Vector2 at : c.taps) {
            Tap(at);
            RunFrames(1);
        }
        EXPECT_EQ(Clicks(), static_cast<int>(c.taps.size()));
    }
}

} // namespace
