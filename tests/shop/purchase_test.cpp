#include <gtest/gtest.h>

#include <functional>

#include "catalogues/tarn_enumerations.h"
#include "persistence/accumulated_score.h"
#include "persistence/clothing_inventory.h"
#include "persistence/player_selection.h"
#include "persistence/power_stats.h"
#include "persistence/saved_data_fixture.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "scores/show_score.h"
#include "shop/buy_bullets_button.h"
#include "shop/buy_character_button.h"
#include "shop/buy_item_button.h"
#include "shop/buy_power_button.h"
#include "shop/buy_weapon_button.h"
#include "shop/modal_panel.h"
#include "support/dialog_test.h"

namespace {

using platform::Log;
using TarnEnumerations::PowersEnum;
using TarnSavedData::ClothingInventory;
using TarnSavedData::Player::PlayerSelection;
using TarnSavedData::Player::PowerStats;
using TarnSavedData::Scores::Accumulated;
using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;

// Index of the accumulated score that the offers are paid from.
constexpr int coins = 0;

/// The shop over the saved-data test catalogues (three characters, three weapons of which the
/// second is melee, three clothing items), with its dialog.
class PurchaseTest : public testing_support::DialogTest {
protected:
    // The catalogues must be on disk before an offer looks up its goods. The 100 coins are the
    // starting point for the sums in the tests.
    PurchaseTest() {
        WriteSavedDataCatalogues(data);
        Accumulated::SetAccumulated(coins, 100.0f);
    }

    // Creates an offer that lacks just its goods, which the caller sets before the click. The
    // refusal has its own question and button titles, so a test can tell from the dialog which of
    // the two it got.
    template <class Offer>
    Offer& AddOffer(int price) {
        auto& offer = platform::GameObject::Create("Offer").AddComponent<Offer>();
        offer.price = price;
        offer.desctiption = "Buy?";
        offer.textOfButtonYes = "Yes";
        offer.textOfButtonNot = "No";
        offer.desctiptionError = "Not enough coins";
        offer.textOfButtonYesInError = "OK";
        offer.textOfButtonNotInError = "Back";
        return offer;
    }

    static float Coins() { return Accumulated::GetAccumulated(coins); }
};

TEST_F(PurchaseTest, AnOfferIsPaidWhenTheTotalReachesThePriceBothAtThePressAndAtTheConfirmation) {
    auto& first = AddOffer<BuyPowerButton>(60);
    first.powerToBuy = PowersEnum::Jetpack;
    first.quantityToAdd = 2;
    auto& second = AddOffer<BuyPowerButton>(60);
    second.powerToBuy = PowersEnum::Jetpack;
    second.quantityToAdd = 2;
    const int chargesBefore = PowerStats::GetQuantityOfPower(PowersEnum::Jetpack);

    first.OnPointerClick({});
    EXPECT_EQ(question->text, "Buy?\nPrice: 60 Coins") << "the offer names its price";
    PressYes();
    EXPECT_FLOAT_EQ(Coins(), 40.0f);
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::Jetpack), chargesBefore + 2);
    EXPECT_TRUE(ShowScore::refreshScores);
    EXPECT_FALSE(DialogIsOpen());

    second.OnPointerClick({});
    EXPECT_EQ(question->text, "Not enough coins\nPrice: 60 Coins, you have 40 Coins");
    EXPECT_EQ(yesTitle->text, "OK");
    PressYes();
    EXPECT_FLOAT_EQ(Coins(), 40.0f) << "the refusal only closes";

    Accumulated::SetAccumulated(coins, 60.0f);
    second.OnPointerClick({});
    Accumulated::SetAccumulated(coins, 59.5f);
    PressYes();
    EXPECT_FLOAT_EQ(Coins(), 59.5f) << "the balance fell below the price before the confirmation";
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::Jetpack), chargesBefore + 2);
}

TEST_F(PurchaseTest, DecliningChargesNothingAndALaterOfferReplacesAnOpenOne) {
    auto& hat = AddOffer<BuyItemButton>(30);
    hat.itemToBuy.Index = 2;
    auto& scarf = AddOffer<BuyItemButton>(30);
    scarf.itemToBuy.Index = 0;
    hat.OnPointerClick({});
    PressNo();
    EXPECT_FLOAT_EQ(Coins(), 100.0f);
    // The hat's dialog stays unanswered when the scarf's opens. Yes then buys item 0 for 30,
    // leaving 70 of the 100 coins, and item 2 is never granted.
    hat.OnPointerClick({});
    scarf.OnPointerClick({});
    PressYes();
    EXPECT_TRUE(ClothingInventory::IsItemInInventory(0));
    EXPECT_FALSE(ClothingInventory::IsItemInInventory(2)) << "only the second offer could be confirmed";
    EXPECT_FLOAT_EQ(Coins(), 70.0f);
}

// Three purchases at 10 each bring 100 coins down to 70, and the free character at the end leaves
// that total alone. Each block checks the saved data that its kind of offer writes.
TEST_F(PurchaseTest, EachOfferGrantsItsGoods) {
    auto& character = AddOffer<BuyCharacterButton>(10);
    character.playerToBuy.Index = 2;
    // With this flag the purchase also makes the character the selected one, so both the unlock
    // and the selection are checked.
    character.selectCharacterWhenBuy = true;
    character.OnPointerClick({});
    PressYes();
    EXPECT_TRUE(PlayerSelection::PlayerIsUnlocked(2));
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 2);

    auto& weapon = AddOffer<BuyWeaponButton>(10);
    weapon.weaponToBuy.Index = 1;
    weapon.OnPointerClick({});
    PressYes();
    EXPECT_TRUE(Weapons::IsWeaponInInventory(1));
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), 1);

    auto& bullets = AddOffer<BuyBulletsButton>(10);
    bullets.weaponToBuyBullets.Index = 2;
    bullets.bulletsQuantityToBuy = 7;
    const int before = Bullets::GetBulletsOfGun(2);
    bullets.OnPointerClick({});
    PressYes();
    EXPECT_EQ(Bullets::GetBulletsOfGun(2), before + 7);
    EXPECT_FLOAT_EQ(Coins(), 70.0f);

    auto& free = AddOffer<BuyCharacterButton>(0);
    free.playerToBuy.Index = 0;
    free.OnPointerClick({});
    PressYes();
    EXPECT_TRUE(PlayerSelection::PlayerIsUnlocked(0));
    EXPECT_FLOAT_EQ(Coins(), 70.0f) << "a price of 0 grants without charging";
}

// A balance of exactly the price buys, at each of the five offers, and leaves nothing.
TEST_F(PurchaseTest, ExactlyThePriceBuysAtEveryOffer) {
    struct Case {
        const char* offer;
        std::function<platform::Behaviour&()> make;
        std::function<bool()> granted;
    };
    const Case cases[] = {
        {"power", [&]() -> platform::Behaviour& {
             auto& offer = AddOffer<BuyPowerButton>(25);
             offer.powerToBuy = PowersEnum::Jetpack;
             offer.quantityToAdd = 1;
             return offer;
         }, [] { return PowerStats::GetQuantityOfPower(PowersEnum::Jetpack) > 0; }},
        {"item", [&]() -> platform::Behaviour& {
             auto& offer = AddOffer<BuyItemButton>(25);
             offer.itemToBuy.Index = 2;
             return offer;
         }, [] { return ClothingInventory::IsItemInInventory(2); }},
        {"character", [&]() -> platform::Behaviour& {
             auto& offer = AddOffer<BuyCharacterButton>(25);
             offer.playerToBuy.Index = 2;
             return offer;
         }, [] { return PlayerSelection::PlayerIsUnlocked(2); }},
        {"weapon", [&]() -> platform::Behaviour& {
             auto& offer = AddOffer<BuyWeaponButton>(25);
             offer.weaponToBuy.Index = 1;
             return offer;
         }, [] { return Weapons::IsWeaponInInventory(1); }},
        {"bullets", [&]() -> platform::Behaviour& {
             auto& offer = AddOffer<BuyBulletsButton>(25);
             offer.weaponToBuyBullets.Index = 2;
             offer.bulletsQuantityToBuy = 400;
             return offer;
         }, [] { return Bullets::GetBulletsOfGun(2) >= 400; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        Accumulated::SetAccumulated(coins, 25.0f);
        platform::Behaviour& offer = c.make();
        ASSERT_FALSE(c.granted());
        offer.OnPointerClick({});
        PressYes();
        EXPECT_TRUE(c.granted());
        EXPECT_FLOAT_EQ(Coins(), 0.0f);
    }
}

// The catalogues hold three entries, so 0 to 2 are valid and 3 and -1 fall outside. Weapon 1 does
// exist, but it is melee and takes no bullets.
TEST_F(PurchaseTest, GoodsOutsideTheirCatalogueAreOneErrorAndChargeNothing) {
    auto& character = AddOffer<BuyCharacterButton>(10);
    character.playerToBuy.Index = 3;
    auto& item = AddOffer<BuyItemButton>(10);
    item.itemToBuy.Index = -1;
    auto& weapon = AddOffer<BuyWeaponButton>(10);
    weapon.weaponToBuy.Index = 3;
    auto& meleeBullets = AddOffer<BuyBulletsButton>(10);
    meleeBullets.weaponToBuyBullets.Index = 1;
    auto& power = AddOffer<BuyPowerButton>(10);
    power.powerToBuy = static_cast<PowersEnum>(7);
    // The offers have five different types, so the list names the base pointer type explicitly.
    // The error count is taken anew for each offer, which makes the click and the press together
    // account for exactly one error.
    for (PurchaseButton* offer : std::initializer_list<PurchaseButton*>{&character, &item, &weapon, &meleeBullets, &power}) {
        const size_t errors = Log::CountOf(platform::LogLevel::Error);
        offer->OnPointerClick({});
        PressYes();
        EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), errors + 1);
    }
    EXPECT_FLOAT_EQ(Coins(), 100.0f);
    EXPECT_TRUE(Log::Contains("'Offer' offers character 3, which is not in the roster: nothing is bought"));
}

TEST_F(PurchaseTest, ThePriceLabelShowsThePriceAndAPressWithoutADialogIsIgnored) {
    auto& label = platform::GameObject::Create("Price").AddComponent<platform::Text>();
    auto& holder = platform::GameObject::Create("Offer");
    // The holder is inactive while the price and label are set, so the component meets them
    // already filled in when the holder is switched on and can write "250" to the label.
    holder.SetActive(false);
    auto& offer = holder.AddComponent<BuyPowerButton>();
    offer.price = 250;
    offer.buttonText = &label;
    holder.SetActive(true);
    EXPECT_EQ(label.text, "250");

    // With the panel gone the press has no dialog to open: it logs one error and leaves the coins
    // alone.
    engine->DestroyImmediate(panel->gameObject());
    const size_t errors = Log::CountOf(platform::LogLevel::Error);
    offer.OnPointerClick({});
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), errors + 1) << "looked up once more";
    EXPECT_FLOAT_EQ(Coins(), 100.0f);
}

} // namespace
