/*
 * Keeps an enemy's flags in an optional table that is built on demand, so a read before then gives
 * false and builds nothing.
 */
#include "enemies/enemy.h"

using TarnEnumerations::EnemyStatesEnum;

void Enemy::InicializeStates() {
    if (!activeEvents) activeEvents.emplace();
}

void Enemy::SetStateValue(EnemyStatesEnum eventToChange, bool newValue) {
    InicializeStates();
    (*activeEvents)[static_cast<size_t>(eventToChange)] = newValue;
}

bool Enemy::GetStateValue(EnemyStatesEnum customEvent) const {
    return activeEvents && (*activeEvents)[static_cast<size_t>(customEvent)];
}
