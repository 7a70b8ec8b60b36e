#pragma once

#include <string>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/ui/text.h"
#include "scores/list_of_scores.h"
#include "shop/power_upgrading_data.h"
#include "shop/shop_offer.h"

/// The shop button that sells a power's duration upgrades one level at a time. The levels
/// bought so far, a saved value, decide what it shows and sells.
class TimeUpgradingButton : public ShopOffer {
public:
    /// The score type whose accumulated total pays.
    TarnLists::ListOfScores ScoreType;
    /// Shows the next price, or `buttonTextWhenMax`.
    platform::Handle<platform::Text> buttonText;
    /// Shows the next level's description, or `descriptionTextWhenMax`.
    platform::Handle<platform::Text> infoText;
    TarnEnumerations::PowersEnum powerToUpgrade = TarnEnumerations::PowersEnum::FlyingPower;
    std::vector<PowerUpgradingData> upgradingData;
    std::string buttonTextWhenMax;
    std::string descriptionTextWhenMax;

    static void Reflect(platform::Reflection<TimeUpgradingButton>& r);

    void Awake() override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;

    /// Shows the levels bought, and the next level's price and description (or the maximum).
    void RefreshUI();
    /// Buys the next level, when there is one and the player can still pay.
    void YesFunction();

private:
    /// The next level to buy; nullptr once every listed level is bought.
    const PowerUpgradingData* NextLevel() const;
};
