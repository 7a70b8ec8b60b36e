/*
 * Translates a power into the player state that marks it as on, and answers whether that state is
 * raised. The player state is the single record of a power being on.
 */
#include "powers/power_states.h"

#include "core/player_states.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnEnumerations::PowersEnum;

namespace powers {

// The pairs are written out because the two enumerations differ in order, so a cast would mix up
// powers.
std::optional<PlayerStatesEnum> StateOfPower(PowersEnum power) {
    switch (power) {
        case PowersEnum::FlyingPower: return PlayerStatesEnum::UsingPowerToFly;
        case PowersEnum::ObjectMagnet: return PlayerStatesEnum::UsingPowerObjectMagnet;
        case PowersEnum::ScoreDuplicator: return PlayerStatesEnum::UsingPowerScoreDuplicator;
        case PowersEnum::ProtectorShield: return PlayerStatesEnum::UsingPowerProtectorShield;
        case PowersEnum::TrapsConverter: return PlayerStatesEnum::UsingPowerTrapsConverter;
        case PowersEnum::KillerShield: return PlayerStatesEnum::UsingPowerKillerShield;
        case PowersEnum::Jetpack: return PlayerStatesEnum::UsingPowerJetpack;
    }
    // Reached by a number cast to the enumeration that matches no case.
    return std::nullopt;
}

// A value that names no power counts as not in use, since the empty state is tested before it is
// read.
bool IsUsingPower(PowersEnum power) {
    const auto state = StateOfPower(power);
    return state && PlayerStates::IsRaised(*state);
}

} // namespace powers
