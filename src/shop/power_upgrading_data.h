#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// One level of a power's duration upgrades, bought in list order.
struct PowerUpgradingData {
    int price = 0;
    /// Shown while this level is the next one to buy.
    std::string descriptionText;
    /// Seconds added to the power's duration.
    float timeToAdd = 0.0f;
    /// Shown once this level is bought (a filled pip, say); may be empty.
    platform::Handle<platform::GameObject> objectToActivate;

    static void Reflect(platform::Reflection<PowerUpgradingData>& r);
};
