#include "powers/show_quantity_of_power.h"

#include "persistence/power_stats.h"
#include "platform/core/registry.h"

void ShowQuantityOfPower::Reflect(platform::Reflection<ShowQuantityOfPower>& r) {
    PLATFORM_FIELD(r, powerToShowQuantity);
    PLATFORM_FIELD(r, format);
}

float ShowQuantityOfPower::Value() const {
    return static_cast<float>(TarnSavedData::Player::PowerStats::GetQuantityOfPower(powerToShowQuantity));
}
