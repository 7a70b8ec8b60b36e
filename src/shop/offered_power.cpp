/*
 * Tests a power number against the first and last powers and logs an error naming the offering
 * object when it falls outside.
 */
#include "shop/offered_power.h"

#include <string>

#include "platform/core/log.h"

namespace shop {

using TarnEnumerations::PowersEnum;

bool IsAPower(PowersEnum power, const platform::GameObject& offer) {
    const int number = static_cast<int>(power);
    // Both bounds are included, and the test relies on FlyingPower and Jetpack staying the lowest
    // and highest values.
    if (number >= static_cast<int>(PowersEnum::FlyingPower) && number <= static_cast<int>(PowersEnum::Jetpack)) return true;
    platform::Log::Error("'" + offer.name + "' offers power " + std::to_string(number) + ", which is not a power: nothing is bought");
    return false;
}

} // namespace shop
