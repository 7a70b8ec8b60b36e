/*
 * Leaves the range check to the shared power test and adds the bought charges to the stored
 * quantity.
 */
#include "shop/buy_power_button.h"

#include "persistence/power_stats.h"
#include "shop/offered_power.h"

bool BuyPowerButton::GoodsExist() const { return shop::IsAPower(powerToBuy, gameObject()); }

void BuyPowerButton::Grant() { TarnSavedData::Player::PowerStats::AddQuantityOfPower(powerToBuy, quantityToAdd); }
