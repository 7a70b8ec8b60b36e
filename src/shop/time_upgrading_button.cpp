#include "shop/time_upgrading_button.h"

#include <algorithm>

#include "persistence/power_stats.h"
#include "platform/core/registry.h"
#include "shop/offered_power.h"

using TarnSavedData::Player::PowerStats;

void TimeUpgradingButton::Reflect(platform::Reflection<TimeUpgradingButton>& r) {
    PLATFORM_FIELD(r, ScoreType);
    PLATFORM_FIELD(r, buttonText);
    PLATFORM_FIELD(r, infoText);
    PLATFORM_FIELD(r, powerToUpgrade);
    PLATFORM_FIELD(r, upgradingData);
    PLATFORM_FIELD(r, buttonTextWhenMax);
    PLATFORM_FIELD(r, descriptionTextWhenMax);
    ReflectDialog(r);
}

void TimeUpgradingButton::Awake() {
    ShopOffer::Awake();
    RefreshUI();
}

void TimeUpgradingButton::RefreshUI() {
    // The saved count may exceed the levels listed here, so it is capped before it serves as an
    // index limit.
    const int bought = std::min(PowerStats::GetQuantityOfTimeUpgrades(powerToUpgrade), static_cast<int>(upgradingData.size()));
    for (int i = 0; i < bought; ++i)
        if (platform::GameObject* shown = upgradingData[static_cast<size_t>(i)].objectToActivate.get()) shown->SetActive(true);
    const PowerUpgradingData* next = NextLevel();
    if (infoText) infoText->text = next ? next->descriptionText : descriptionTextWhenMax;
    if (buttonText) buttonText->text = next ? std::to_string(next->price) : buttonTextWhenMax;
}

void TimeUpgradingButton::OnPointerClick(const platform::PointerEventData&) {
    const PowerUpgradingData* next = NextLevel();
    if (!next) return;
    OfferOrRefuse(ScoreType, next->price, [](ShopOffer& offer) { static_cast<TimeUpgradingButton&>(offer).YesFunction(); });
}

void TimeUpgradingButton::YesFunction() {
    const PowerUpgradingData* next = NextLevel();
    if (!next || !CanPay(ScoreType, next->price) || !shop::IsAPower(powerToUpgrade, gameObject())) return;
    Pay(ScoreType, next->price);
    PowerStats::UpgradeTimeOfPower(powerToUpgrade, next->timeToAdd);
    RefreshUI();
}

const PowerUpgradingData* TimeUpgradingButton::NextLevel() const {
    const int bought = PowerStats::GetQuantityOfTimeUpgrades(powerToUpgrade);
    // With three levels listed, a count of 1 gives upgradingData[1], the second level; a count of
    // 3 gives nullptr, the maximum.
    if (bought < 0 || bought >= static_cast<int>(upgradingData.size())) return nullptr;
    return &upgradingData[static_cast<size_t>(bought)];
}
