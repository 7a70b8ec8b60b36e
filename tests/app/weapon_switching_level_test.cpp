#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "persistence/weapon_inventory.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"
#include "weapons/use_weapon.h"

namespace {

using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;

/// The weapons of the shipped catalogue that the third level hands out.
constexpr int pistol = 0, sword = 2, grenades = 3;

class WeaponSwitchingLevelTest : public testing_support::ShippedLevelTest {
protected:
    void Play(platform::InputTimeline timeline) {
        platform::KeyValueStore::SetInt("toggleValueShowOnScreenControls", 1);
        for (int weapon : {pistol, sword, grenades}) Weapons::SetWeaponToInventory(weapon);
        Weapons::SetWeaponThatIsUsing(grenades);
        events->SetPointerProvider([] { return platform::Input::Pointers(); });
        engine->AddModule(std::make_unique<platform::InputModule>()).AddSource(std::make_unique<platform::TimelineInputSource>(std::move(timeline)));
        ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level3"));
        RunFrames(2);
        Bullets::SetBulletsToGun(grenades, 0);
    }
    static int InHand() { return platform::GameObject::Find("Player")->GetComponent<UseWeapon>()->weaponToUse; }
    static std::string Named() { return platform::GameObject::Find("Canvas/WeaponPanel/WeaponName")->GetComponent<platform::Text>()->text; }
};

// After the last grenade the player changes weapon by the key and by the on-screen button (270
// pixels up and 340 left of the bottom right corner), and the HUD names the weapon in hand.
TEST_F(WeaponSwitchingLevelTest, AfterTheLastGrenadeTheKeyAndTheButtonChangeWeapon) {
    const platform::Vector2 changeButton{940.0f, 270.0f};
    Play(platform::InputTimeline().Press(10, "c").Release(12, "c").BeginTouch(20, 0, changeButton).EndTouch(22, 0));
    EXPECT_EQ(InHand(), grenades);
    EXPECT_EQ(Named(), "Grenades");
    RunFrames(12);
    EXPECT_EQ(InHand(), pistol) << "the empty launcher goes round to the pistol";
    EXPECT_EQ(Named(), "Pistol");
    RunFrames(12);
    EXPECT_EQ(InHand(), sword) << "the button does the same";
    EXPECT_EQ(Named(), "Sword");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u);
}

} // namespace
