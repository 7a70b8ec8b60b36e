#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class Enemy;

/// On an enemy: its death gives the player score, once.
class ScoreIncreaser_OnEnemyDies : public platform::Behaviour {
public:
    int indexOfScoreselected = 0;
    float valueToIncrease = 0.0f;

    static void Reflect(platform::Reflection<ScoreIncreaser_OnEnemyDies>& r);

    /// The enemy's state table, found when the object is created.
    platform::Handle<Enemy> enemyStates;
    /// The multiplier of the gain.
    int multiplyBy = 1;
    /// The score has been given.
    bool enemyDied = false;
    /// The duplicator power doubles this score type.
    bool isDuplicable = false;

    void Awake() override;
    void Start() override;
    void Update() override;
};
