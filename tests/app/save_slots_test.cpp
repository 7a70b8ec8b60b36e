#include <string>

#include <gtest/gtest.h>

#include "persistence/saved_levels.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "support/shipped_level_test.h"

namespace {

using platform::KeyValueStore;
using TarnSavedData::Levels;

/// On a 1280x720 screen, y from the bottom: the title's slot button, a slot's buttons, the dialog's.
constexpr platform::Vector2 titleSlotButton{1130.0f, 50.0f};
platform::Vector2 playButton(int slot) { return {710.0f, 600.0f - 110.0f * static_cast<float>(slot)}; }
platform::Vector2 eraseButton(int slot) { return {895.0f, 600.0f - 110.0f * static_cast<float>(slot)}; }
constexpr platform::Vector2 dialogYes{510.0f, 280.0f};
constexpr platform::Vector2 dialogNo{770.0f, 280.0f};
constexpr const char* firstLevel = "World 1 - Level 1";

class SaveSlotsTest : public testing_support::ShippedLevelTest {
protected:
    void Open(const char* scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(3);
    }

    void TapAndWait(platform::Vector2 at) {
        Tap(at);
        RunFrames(3);
    }

    static std::string TextOf(const std::string& path) {
        const platform::GameObject* object = platform::GameObject::Find(path);
        return object ? object->GetComponent<platform::Text>()->text : "(no " + path + ")";
    }
};

// The saves from before there were slots are slot 1's; a slot chosen on the slot screen starts
// a game of its own, with the starting weapons, and holds after a restart; the options stay.
TEST_F(SaveSlotsTest, AChosenSlotKeepsItsOwnProgressAcrossARestart) {
    Open("Title");
    Levels::SetLevelCleared(firstLevel, true);
    KeyValueStore::SetInt("toggleValueShowHints", 0);
    EXPECT_EQ(TextOf("Canvas/Save Slot/Label"), "Save slot 1");

    TapAndWait(titleSlotButton);
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "SaveSlots");
    EXPECT_EQ(TextOf("Canvas/Slots/Slot 1/Title"), "Slot 1 (playing)");
    EXPECT_EQ(TextOf("Canvas/Slots/Slot 1/Summary"), "1 level cleared");
    EXPECT_EQ(TextOf("Canvas/Slots/Slot 2/Summary"), "Empty");
    TapAndWait(playButton(2));
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Title");
    EXPECT_EQ(TextOf("Canvas/Save Slot/Label"), "Save slot 2");
    EXPECT_FALSE(Levels::IsLevelCleared(firstLevel)) << "slot 2 starts a new game";
    EXPECT_TRUE(TarnSavedData::WeaponInventory::Weapons::IsWeaponInInventory(0)) << "with the starting weapons";
    EXPECT_EQ(KeyValueStore::GetInt("toggleValueShowHints", 1), 0) << "the options are every slot's";

    StartNextRun();
    Open("Title");
    EXPECT_EQ(TextOf("Canvas/Save Slot/Label"), "Save slot 2") << "the slot holds after a restart";
    EXPECT_FALSE(Levels::IsLevelCleared(firstLevel));
    TapAndWait(titleSlotButton);
    TapAndWait(playButton(1));
    EXPECT_TRUE(Levels::IsLevelCleared(firstLevel)) << "slot 1 kept its progress";
}

// Erasing asks first: "Keep" changes nothing, "Erase" empties the slot and no other.
TEST_F(SaveSlotsTest, ErasingASlotAsksFirstAndEmptiesOnlyThatSlot) {
    Open("Title");
    Levels::SetLevelCleared(firstLevel, true);
    KeyValueStore::UseSlot(3);
    Levels::SetLevelCleared(firstLevel, true);
    KeyValueStore::UseSlot(1);
    Open("SaveSlots");

    TapAndWait(eraseButton(3));
    EXPECT_EQ(TextOf("Canvas/Dialog/Panel/Question"), "Erase slot 3 for good?");
    TapAndWait(dialogNo);
    EXPECT_EQ(platform::GameObject::Find("Canvas/Dialog"), nullptr) << "the dialog closes";
    EXPECT_EQ(TextOf("Canvas/Slots/Slot 3/Summary"), "1 level cleared") << "kept";

    TapAndWait(eraseButton(3));
    TapAndWait(dialogYes);
    EXPECT_EQ(TextOf("Canvas/Slots/Slot 3/Summary"), "Empty");
    EXPECT_EQ(TextOf("Canvas/Slots/Slot 1/Summary"), "1 level cleared");
    EXPECT_FALSE(KeyValueStore::SlotHasEntries(3));
    EXPECT_TRUE(Levels::IsLevelCleared(firstLevel));
}

} // namespace
