#include "persistence/power_stats.h"

#include <array>

#include "catalogues/options_of_powers.h"
#include "platform/store/key_value_store.h"

namespace TarnSavedData::Player {

using platform::KeyValueStore;
using TarnEnumerations::PowersEnum;

namespace {

// The store keys of one power; changing a text orphans what is already saved under it.
struct PowerKeys {
    const char* duration;
    const char* upgrades;
    const char* stock;
};

/// By `PowersEnum` value.
constexpr std::array<PowerKeys, 7> powerKeys{{
    {"PowerToFlyTime", "PowerToFlyTimeUpgrades", "AmountOfUsesOfFly"},
    {"PowerCoinMagnetTime", "PowerCoinMagnetTimeUpgrades", "AmountOfUsesOfCoinMagnet"},
    {"CoinsDuplicatorTime", "CoinsDuplicatorTimeUpgrades", "AmountOfUsesOfCoinsDuplicator"},
    {"ProtectorShieldTime", "ProtectorShieldTimeUpgrades", "AmountOfUsesOfProtectorShield"},
    {"TrapsConverterTime", "TrapsConverterTimeUpgrades", "AmountOfUsesOfTrapsConverter"},
    {"KillerShieldTime", "KillerShieldTimeUpgrades", "AmountOfUsesOfKillerShield"},
    {"JetpackTime", "JetpackTimeUpgrades", "AmountOfUsesOfJetpack"},
}};

// A negative value would become a huge size_t in the cast, so the upper bound check rejects it
// too; with 7 rows, 0 to 6 pass.
const PowerKeys* keysOf(PowersEnum power) {
    const auto index = static_cast<size_t>(power);
    return index < powerKeys.size() ? &powerKeys[index] : nullptr;
}

} // namespace

float PowerStats::GetTimeOfPower(PowersEnum power) {
    const PowerKeys* keys = keysOf(power);
    if (!keys) return 0.0f;
    return KeyValueStore::GetFloat(keys->duration, OptionsOfPowers::instance().defaultTimeForPower.ForPower(power));
}

int PowerStats::GetQuantityOfTimeUpgrades(PowersEnum power) {
    const PowerKeys* keys = keysOf(power);
    return keys ? KeyValueStore::GetInt(keys->upgrades, 0) : 0;
}

void PowerStats::UpgradeTimeOfPower(PowersEnum power, float timeToIncrease) {
    const PowerKeys* keys = keysOf(power);
    if (!keys) return;
    // With a starting duration of 10 and nothing stored, adding 2 saves 12; from then on the
    // stored value hides the catalogue's.
    KeyValueStore::SetFloat(keys->duration, GetTimeOfPower(power) + timeToIncrease);
    KeyValueStore::SetInt(keys->upgrades, GetQuantityOfTimeUpgrades(power) + 1);
}

int PowerStats::GetQuantityOfPower(PowersEnum power) {
    const PowerKeys* keys = keysOf(power);
    if (!keys) return 0;
    return KeyValueStore::GetInt(keys->stock, OptionsOfPowers::instance().defaultQuantityForPower.ForPower(power));
}

void PowerStats::AddQuantityOfPower(PowersEnum power, int quantityToAdd) {
    const PowerKeys* keys = keysOf(power);
    if (!keys) return;
    KeyValueStore::SetInt(keys->stock, GetQuantityOfPower(power) + quantityToAdd);
}

} // namespace TarnSavedData::Player
