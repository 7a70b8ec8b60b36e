#include <gtest/gtest.h>

#include "persistence/accumulated_score.h"
#include "persistence/power_stats.h"
#include "persistence/saved_data_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/pointer.h"
#include "platform/ui/text.h"
#include "scores/show_score.h"
#include "shop/time_upgrading_button.h"
#include "support/dialog_test.h"

namespace {

using TarnEnumerations::PowersEnum;
using TarnSavedData::Player::PowerStats;
using TarnSavedData::Scores::Accumulated;

// Index of the accumulated score that pays for the levels.
constexpr int coinScore = 0;

/// A jetpack (10 s by default) sold in three levels of 30, 40 and 50 coinScore that add 2, 3 and
/// 4 s, each with a pip shown once it is bought.
class TimeUpgradingButtonTest : public testing_support::DialogTest {
protected:
    TimeUpgradingButtonTest() {
        WriteSavedDataCatalogues(data);
        // 70 covers the first two levels exactly, 30 + 40, and leaves nothing for the third.
        Accumulated::SetAccumulated(coinScore, 70.0f);
    }

    TimeUpgradingButton& AddButton() {
        auto& holder = platform::GameObject::Create("Jetpack Upgrade");
        // The holder stays inactive until the levels, pips and text fields are set, so the button
        // first shows itself with its list complete.
        holder.SetActive(false);
        auto& button = holder.AddComponent<TimeUpgradingButton>();
        button.powerToUpgrade = PowersEnum::Jetpack;
        button.buttonText = &platform::GameObject::Create("Price").AddComponent<platform::Text>();
        button.infoText = &platform::GameObject::Create("Info").AddComponent<platform::Text>();
        button.buttonTextWhenMax = "MAX";
        button.descriptionTextWhenMax = "Fully upgraded";
        button.desctiption = "Upgrade?";
        button.desctiptionError = "Not enough coinScore";
        const int prices[] = {30, 40, 50};
        const float seconds[] = {2.0f, 3.0f, 4.0f};
        // Entry i becomes "Level i+1", so entry 0 is "Level 1" at 30 for 2 more seconds. The pips
        // start inactive, so an active one shows that the button switched it on.
        for (int i = 0; i < 3; ++i) {
            pips[i] = &platform::GameObject::Create("Pip " + std::to_string(i));
            pips[i]->SetActive(false);
            PowerUpgradingData level;
            level.price = prices[i];
            level.descriptionText = "Level " + std::to_string(i + 1);
            level.timeToAdd = seconds[i];
            level.objectToActivate = pips[i];
            button.upgradingData.push_back(level);
        }
        holder.SetActive(true);
        return button;
    }

    std::string Price(const TimeUpgradingButton& button) const { return button.buttonText->text; }
    std::string Info(const TimeUpgradingButton& button) const { return button.infoText->text; }

    // Filled by AddButton and null until then. A second call would replace the pointers with those
    // of the newer button.
    platform::GameObject* pips[3] = {};
};

TEST_F(TimeUpgradingButtonTest, LevelsAreBoughtInOrderUntilTheLastAndThenNothingIsSold) {
    auto& button = AddButton();
    EXPECT_EQ(Price(button), "30");
    EXPECT_EQ(Info(button), "Level 1");
    EXPECT_FLOAT_EQ(PowerStats::GetTimeOfPower(PowersEnum::Jetpack), 10.0f);

    button.OnPointerClick({});
    EXPECT_EQ(question->text, "Upgrade?\nPrice: 30 Coins");
    PressYes();
    EXPECT_FLOAT_EQ(PowerStats::GetTimeOfPower(PowersEnum::Jetpack), 12.0f);
    EXPECT_TRUE(pips[0]->activeSelf());
    EXPECT_FALSE(pips[1]->activeSelf());
    EXPECT_EQ(Price(button), "40");
    EXPECT_TRUE(ShowScore::refreshScores);

    button.OnPointerClick({});
    PressYes();
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coinScore), 0.0f) << "exactly enough";
    EXPECT_FLOAT_EQ(PowerStats::GetTimeOfPower(PowersEnum::Jetpack), 15.0f);
    EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(PowersEnum::Jetpack), 2);

    button.OnPointerClick({});
    EXPECT_EQ(question->text, "Not enough coinScore\nPrice: 50 Coins, you have 0 Coins") << "the next level's price";
    PressYes();
    Accumulated::SetAccumulated(coinScore, 100.0f);
    button.OnPointerClick({});
    PressYes();
    EXPECT_EQ(Price(button), "MAX");
    EXPECT_EQ(Info(button), "Fully upgraded");
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coinScore), 50.0f);

    question->text.clear();
    button.OnPointerClick({});
    EXPECT_FALSE(DialogIsOpen()) << "past the list: nothing to sell";
    button.YesFunction();
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coinScore), 50.0f);
    EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(PowersEnum::Jetpack), 3);
}

TEST_F(TimeUpgradingButtonTest, ShowsWhatWasBoughtInAnEarlierVisitAndAShortenedListAsFull) {
    // Both upgrades are stored before the button exists, so its pips, its text and the price of 50
    // can come from nothing but the saved count of 2.
    PowerStats::UpgradeTimeOfPower(PowersEnum::Jetpack, 2.0f);
    PowerStats::UpgradeTimeOfPower(PowersEnum::Jetpack, 3.0f);
    auto& button = AddButton();
    EXPECT_TRUE(pips[0]->activeSelf());
    EXPECT_TRUE(pips[1]->activeSelf());
    EXPECT_FALSE(pips[2]->activeSelf());
    EXPECT_EQ(Info(button), "Level 3");
    EXPECT_EQ(Price(button), "50");

    // Two levels are bought but one is left in the list, so the count is past its end and must
    // read as full. The list was changed from outside, hence the explicit RefreshUI.
    button.upgradingData.resize(1);
    button.RefreshUI();
    EXPECT_EQ(Price(button), "MAX");
}

TEST_F(TimeUpgradingButtonTest, ConfirmingAfterTheCoinsWereSpentElsewhereOrForNoPowerChargesNothing) {
    auto& button = AddButton();
    button.OnPointerClick({});
    // The dialog opened with 70 coins against a price of 30. With 20 left at the confirmation, the
    // sale must be refused there.
    Accumulated::SetAccumulated(coinScore, 20.0f);
    PressYes();
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coinScore), 20.0f);
    EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(PowersEnum::Jetpack), 0);

    // Back at 70 coins the price of 30 is affordable, so the refusal that follows comes from the
    // power number 9 and not from the balance.
    Accumulated::SetAccumulated(coinScore, 70.0f);
    button.powerToUpgrade = static_cast<PowersEnum>(9);
    button.YesFunction();
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(coinScore), 70.0f);
    EXPECT_TRUE(platform::Log::Contains("offers power 9, which is not a power"));
}

} // namespace
