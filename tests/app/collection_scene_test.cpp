#include <gtest/gtest.h>

#include "persistence/clothing_inventory.h"
#include "persistence/player_selection.h"
#include "persistence/weapon_inventory.h"
#include "core/player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnSavedData::ClothingInventory;
using TarnSavedData::Player::PlayerSelection;
using TarnSavedData::WeaponInventory::Weapons;

/// Points of the collection on a 1280x720 screen.
constexpr platform::Vector2 moss{810.0f, 500.0f};
constexpr platform::Vector2 flint{1040.0f, 500.0f};
constexpr platform::Vector2 cape{960.0f, 370.0f};
constexpr platform::Vector2 sword{925.0f, 240.0f};
constexpr platform::Vector2 rifle{750.0f, 240.0f};

class CollectionSceneTest : public testing_support::ShippedLevelTest {
protected:
    void TapAndWait(platform::Vector2 at) {
        Tap(at);
        RunFrames(8);
    }

    /// What the preview of `character` wears at `part` ("Head" or "Neck"): its newest piece.
    static std::string Worn(const std::string& character, const std::string& part) {
        // A missing part and a part without children both give an empty string, so a wrong path
        // shows up as a failed comparison and not as a null access.
        const GameObject* body = GameObject::Find("Preview/" + character + "/Character/" + part);
        if (!body || body->transform().childCount() == 0) return "";
        // With two children the index read is 1, so an older piece still hanging under the part
        // does not hide the newer one.
        return body->transform().GetChild(body->transform().childCount() - 1)->gameObject().name;
    }
};

TEST_F(CollectionSceneTest, OwnedThingsAreChosenByATapLockedOnesAreNotAndThePreviewFollows) {
    // Character 1 is the one the Moss tap selects and item 3 the one the cape tap places. Flint is
    // left locked so that its tap can be refused.
    PlayerSelection::SetPlayerUnlocked(1);
    ClothingInventory::SetItemToInventory(3);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Collection"));
    RunFrames(2);
    EXPECT_TRUE(GameObject::Find("Preview/Ruby/Character")) << "nothing chosen yet: the default character";
    EXPECT_EQ(Worn("Ruby", "Head"), "StrawHat") << "the first run's outfit";
    EXPECT_TRUE(GameObject::Find("Canvas/Characters/Flint/Locked"));

    TapAndWait(moss);
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 1);
    EXPECT_TRUE(GameObject::Find("Preview/Moss/Character"));
    EXPECT_FALSE(GameObject::Find("Preview/Ruby/Character"));
    EXPECT_TRUE(GameObject::Find("Canvas/Characters/Moss/Chosen"));

    TapAndWait(flint);
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 1) << "a locked character cannot be chosen";

    TapAndWait(cape);
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(1), 3);
    EXPECT_EQ(Worn("Moss", "Neck"), "Cape");
    EXPECT_TRUE(GameObject::Find("Canvas/Clothing/Cape/Chosen"));

    TapAndWait(sword);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), 2);
    EXPECT_TRUE(GameObject::Find("Canvas/Weapons/Sword/Chosen"));
    EXPECT_FALSE(GameObject::Find("Canvas/Weapons/Pistol/Chosen"));
    TapAndWait(rifle);
    // The sword tap left 2 here, so a rifle tap that was wrongly accepted would show as a changed
    // number.
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), 2) << "the rifle is not bought yet";
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

TEST_F(CollectionSceneTest, WhatIsChosenIsWornByThePlayerOfEveryKindOfLevel) {
    PlayerSelection::SetPlayerUnlocked(1);
    ClothingInventory::SetItemToInventory(3);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Collection"));
    RunFrames(2);
    TapAndWait(moss);
    TapAndWait(cape);

    for (const char* level : {"World1-Level1", "World2-Level1"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(platform::SceneManager::LoadScene(level));
        RunFrames(3);
        const platform::Transform* player = Player::playerTransform.get();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->GetComponent<Player>()->playerIdentification, 1);
        const auto worn = [&](const char* part) {
            const platform::Transform* body = player->Find(part);
            return body && body->childCount() == 1 ? body->GetChild(0)->gameObject().name : std::string("bare");
        };
        EXPECT_EQ(worn("Head"), "StrawHat");
        EXPECT_EQ(worn("Neck"), "Cape");
    }
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

} // namespace
