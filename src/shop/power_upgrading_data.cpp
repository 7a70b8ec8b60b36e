#include "shop/power_upgrading_data.h"

#include "platform/core/registry.h"

void PowerUpgradingData::Reflect(platform::Reflection<PowerUpgradingData>& r) {
    PLATFORM_FIELD(r, price);
    PLATFORM_FIELD(r, descriptionText);
    PLATFORM_FIELD(r, timeToAdd);
    PLATFORM_FIELD(r, objectToActivate);
}
