#pragma once

#include <vector>

#include "audio/conditions_for_sounds_of_enemy.h"
#include "audio/state_sound_entries.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class Enemy;

/// Plays an enemy's sounds from its own state table, entry by entry like `PlayerSoundsManager`.
class EnemySoundsManager : public platform::Behaviour, public StateSoundEntries {
public:
    std::vector<ConditionsForSoundsOfEnemy> conditionsOfStates;

    static void Reflect(platform::Reflection<EnemySoundsManager>& r);

    // Found in `Start` and not reflected; while it is empty, `Update` does nothing.
    platform::Handle<Enemy> enemyToGetStates;

    void Start() override;
    void Update() override;

private:
    bool Triggered(size_t entry) const;
};
