#include <gtest/gtest.h>

#include "persistence/accumulated_score.h"
#include "persistence/clothing_inventory.h"
#include "persistence/player_selection.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnSavedData::Player::PlayerSelection;
using TarnSavedData::Scores::Accumulated;

/// Points of the shop on a 1280x720 screen: the offers of Moss, Flint and pistol bullets, the
/// dialog's first button.
constexpr platform::Vector2 mossOffer{300.0f, 480.0f};
constexpr platform::Vector2 flintOffer{640.0f, 480.0f};
constexpr platform::Vector2 bulletsOffer{300.0f, 340.0f};
constexpr platform::Vector2 dialogYes{510.0f, 280.0f};

class ShopSceneTest : public testing_support::ShippedLevelTest {
protected:
    // Runs two frames after the tap, so that the checks see the dialog already opened or gone.
    void TapAndWait(platform::Vector2 at) {
        Tap(at);
        RunFrames(2);
    }

    static std::string Question() { return GameObject::Find("Canvas/Dialog/Panel/Question")->GetComponent<platform::Text>()->text; }

    /// The state object of an offer's slot that shows now: "Offer", "Owned" or "Chosen".
    static std::string Showing(const std::string& offer) {
        for (const char* state : {"Offer", "Owned", "Chosen"})
            if (GameObject::Find("Canvas/Offers/" + offer + "/" + state)) return state;
        return "nothing";
    }
};

TEST_F(ShopSceneTest, BuyingACharacterAsksFirstThenPaysAndChoosesIt) {
    Accumulated::SetAccumulated(0, 15.0f);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Shop"));
    RunFrames(2);
    EXPECT_EQ(GameObject::Find("Canvas/Coins")->GetComponent<platform::Text>()->text, "Coins: 15");

    TapAndWait(mossOffer);
    ASSERT_TRUE(GameObject::Find("Canvas/Dialog")) << "the offer asks first";
    EXPECT_EQ(Question(), "Buy Moss and play as Moss?\nPrice: 10 Coins");
    EXPECT_FALSE(PlayerSelection::PlayerIsUnlocked(1));

    TapAndWait(dialogYes);
    EXPECT_EQ(GameObject::Find("Canvas/Dialog"), nullptr);
    EXPECT_TRUE(PlayerSelection::PlayerIsUnlocked(1));
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 1);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(0), 5.0f);
    EXPECT_EQ(GameObject::Find("Canvas/Coins")->GetComponent<platform::Text>()->text, "Coins: 5");

    RunFrames(10);
    EXPECT_EQ(Showing("Moss"), "Chosen") << "the character bought is the one that plays";
    TapAndWait(mossOffer);
    EXPECT_EQ(GameObject::Find("Canvas/Dialog"), nullptr) << "what is owned is not offered again";
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(0), 5.0f);

    TapAndWait(flintOffer);
    EXPECT_EQ(Question(), "Not enough coins for that yet.\nPrice: 25 Coins, you have 5 Coins");
    TapAndWait(dialogYes);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(0), 5.0f);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

TEST_F(ShopSceneTest, GoodsOwnedShowAsOwnedWhileSuppliesStayOnSale) {
    using TarnSavedData::WeaponInventory::Bullets;
    Accumulated::SetAccumulated(0, 12.0f);
    TarnSavedData::ClothingInventory::SetItemToInventory(2);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Shop"));
    RunFrames(2);
    EXPECT_EQ(Showing("Helmet"), "Owned");
    EXPECT_EQ(Showing("Cape"), "Offer");
    EXPECT_EQ(Showing("Moss"), "Offer");
    EXPECT_EQ(Showing("Rifle"), "Offer");

    const int bullets = Bullets::GetBulletsOfGun(0);
    for (int purchase = 1; purchase <= 2; ++purchase) {
        TapAndWait(bulletsOffer);
        ASSERT_TRUE(GameObject::Find("Canvas/Dialog")) << "purchase " << purchase;
        TapAndWait(dialogYes);
    }
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(0), 2.0f);
    EXPECT_EQ(Bullets::GetBulletsOfGun(0), bullets + 20);
}

} // namespace
