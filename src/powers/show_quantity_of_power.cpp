/*
 * Supplies the saved stock, converted to the base class's float.
 */
#include "powers/show_quantity_of_power.h"

#include "persistence/power_stats.h"

float ShowQuantityOfPower::Value() const {
    return static_cast<float>(TarnSavedData::Player::PowerStats::GetQuantityOfPower(powerToShowQuantity));
}
