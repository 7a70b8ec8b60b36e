#pragma once

#include <string>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
}
class Enemy;

/// Copies flags of its enemy's state table (the `Enemy` of its object or of the nearest parent,
/// so it can sit on the drawn body of an enemy) into boolean parameters of the object's
/// `Animator`, every 0.075 s while enabled, the first time 0.075 s after it is switched on. Row
/// i pairs `enemyStates[i]` with `parameterNames[i]`.
class AnimatorManagerOfEnemy : public platform::Behaviour {
public:
    std::vector<TarnEnumerations::EnemyStatesEnum> enemyStates;
    std::vector<std::string> parameterNames;

    static void Reflect(platform::Reflection<AnimatorManagerOfEnemy>& r);

    platform::Handle<Enemy> enemy;
    platform::Handle<platform::Animator> currentAnimator;

    /// Writes every row's state into its parameter once.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine KeepRefreshing();

    platform::RoutineId m_refreshing = 0;
};
