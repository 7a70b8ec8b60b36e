#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/assets/catalogue.h"
#include "platform/core/reflection.h"

/// Starting duration of each power, in seconds.
struct DefaultTimeForPower {
    float coinMagnet = 0.0f;
    float protectorShield = 0.0f;
    float coinsDuplicator = 0.0f;
    float powerToFly = 0.0f;
    float trapsConverter = 0.0f;
    float killerShield = 0.0f;
    float jetpack = 0.0f;

    /// The field that serves `power`; 0 for a value that names no power.
    float ForPower(TarnEnumerations::PowersEnum power) const;

    static void Reflect(platform::Reflection<DefaultTimeForPower>& r);
};

/// Starting stock of each power, in charges.
struct DefaultQuantityForPower {
    int coinMagnet = 0;
    int protectorShield = 0;
    int coinsDuplicator = 0;
    int powerToFly = 0;
    int trapsConverter = 0;
    int killerShield = 0;
    int jetpack = 0;

    /// The field that serves `power`; 0 for a value that names no power.
    int ForPower(TarnEnumerations::PowersEnum power) const;

    static void Reflect(platform::Reflection<DefaultQuantityForPower>& r);
};

/// The power catalogue, "Data/OptionsOfPowers": every power's starting duration and stock,
/// the defaults of the saved durations and stocks (all zeros when the file is bad).
class OptionsOfPowers : public platform::Catalogue<OptionsOfPowers> {
public:
    static constexpr const char* assetName = "Data/OptionsOfPowers";

    DefaultTimeForPower defaultTimeForPower;
    DefaultQuantityForPower defaultQuantityForPower;

    static void Reflect(platform::Reflection<OptionsOfPowers>& r);
};

extern template class platform::Catalogue<OptionsOfPowers>;
