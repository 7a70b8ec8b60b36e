#pragma once

#include "catalogues/tarn_enumerations.h"

namespace TarnSavedData::Player {

/// Duration, duration upgrades and stock of each power, as plain entries. A value that names
/// no power reads 0 and writes nothing.
class PowerStats {
public:
    /// Seconds the power lasts; the power catalogue's starting duration while none is stored.
    static float GetTimeOfPower(TarnEnumerations::PowersEnum power);
    static int GetQuantityOfTimeUpgrades(TarnEnumerations::PowersEnum power);
    /// Adds to the saved duration and counts one more upgrade.
    static void UpgradeTimeOfPower(TarnEnumerations::PowersEnum power, float timeToIncrease);
    /// Charges in stock; the power catalogue's starting stock while none is stored.
    static int GetQuantityOfPower(TarnEnumerations::PowersEnum power);
    /// Adds to the stock (a negative amount spends); no bound is applied here.
    static void AddQuantityOfPower(TarnEnumerations::PowersEnum power, int quantityToAdd);
};

} // namespace TarnSavedData::Player
