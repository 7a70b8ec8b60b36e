#include "shop/buy_power_button.h"

#include "persistence/power_stats.h"
#include "platform/core/registry.h"
#include "shop/offered_power.h"

void BuyPowerButton::Reflect(platform::Reflection<BuyPowerButton>& r) {
    ReflectPrice(r);
    PLATFORM_FIELD(r, buttonText);
    PLATFORM_FIELD(r, powerToBuy);
    PLATFORM_FIELD(r, quantityToAdd);
    ReflectDialog(r);
}

bool BuyPowerButton::GoodsExist() const { return shop::IsAPower(powerToBuy, gameObject()); }

void BuyPowerButton::Grant() { TarnSavedData::Player::PowerStats::AddQuantityOfPower(powerToBuy, quantityToAdd); }
