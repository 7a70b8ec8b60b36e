/*
 * Supplies the saved duration that the base class formats and refreshes.
 */
#include "powers/show_max_time_of_power.h"

#include "persistence/power_stats.h"

float ShowMaxTimeOfPower::Value() const { return TarnSavedData::Player::PowerStats::GetTimeOfPower(powerToShowTime); }
