#include "powers/power_by_default.h"

#include "platform/core/registry.h"
#include "powers/player_powers.h"

void PowerByDefault::Reflect(platform::Reflection<PowerByDefault>& r) {
    PLATFORM_FIELD(r, power);
}

void PowerByDefault::Update() {
    if (m_given) return;
    // Set before the lookup, so a missing player is not tried again.
    m_given = true;
    if (PlayerPowers* powers = PlayerPowers::Current()) powers->CallPower(power, true, false, false, 0);
}
