#include "powers/show_max_time_of_power.h"

#include "persistence/power_stats.h"
#include "platform/core/registry.h"

void ShowMaxTimeOfPower::Reflect(platform::Reflection<ShowMaxTimeOfPower>& r) {
    PLATFORM_FIELD(r, powerToShowTime);
    PLATFORM_FIELD(r, format);
}

float ShowMaxTimeOfPower::Value() const { return TarnSavedData::Player::PowerStats::GetTimeOfPower(powerToShowTime); }
