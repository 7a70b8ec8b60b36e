#pragma once

#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/reflection.h"

/// The player states one sound entry waits for: state k has the value `playWhenIs[k]`.
struct ConditionsForSoundsOfPlayer {
    std::vector<TarnEnumerations::PlayerStatesEnum> playerStates;
    std::vector<bool> playWhenIs;

    static void Reflect(platform::Reflection<ConditionsForSoundsOfPlayer>& r);
};
