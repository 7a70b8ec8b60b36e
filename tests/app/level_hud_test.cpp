#include <string>

#include <gtest/gtest.h>

#include "persistence/weapon_inventory.h"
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

} // namespace
