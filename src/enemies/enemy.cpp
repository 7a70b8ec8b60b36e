#include "enemies/enemy.h"

#include <algorithm>

using TarnEnumerations::EnemyStatesEnum;

namespace {

/// The enemies in the order they were made; a destroyed one leaves a gap until the list is read,
/// so that leaving a level of thousands is linear.
struct Existing {
    std::vector<Enemy*> enemies;
    bool gaps = false;
};

Existing& existing() {
    static Existing list;
    return list;
}

} // namespace

Enemy::Enemy() : m_slot(existing().enemies.size()) { existing().enemies.push_back(this); }

Enemy::~Enemy() {
    existing().enemies[m_slot] = nullptr;
    existing().gaps = true;
}

const std::vector<Enemy*>& Enemy::all() {
    Existing& list = existing();
    if (list.gaps) {
        std::erase(list.enemies, nullptr);
        for (size_t i = 0; i < list.enemies.size(); ++i) list.enemies[i]->m_slot = i;
        list.gaps = false;
    }
    return list.enemies;
}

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
