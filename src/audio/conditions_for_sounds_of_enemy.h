#pragma once

#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/reflection.h"

/// The enemy states one sound entry waits for: state k has the value `playWhenIs[k]`.
struct ConditionsForSoundsOfEnemy {
    std::vector<TarnEnumerations::EnemyStatesEnum> enemyStates;
    std::vector<bool> playWhenIs;

    static void Reflect(platform::Reflection<ConditionsForSoundsOfEnemy>& r);
};
