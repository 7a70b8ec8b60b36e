#include "powers/power_to_obtain.h"

#include "platform/core/registry.h"

void PowerToObtain::Reflect(platform::Reflection<PowerToObtain>& r) {
    PLATFORM_FIELD(r, power);
    PLATFORM_FIELD(r, gameObjectToActivate);
}
