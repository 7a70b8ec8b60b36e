#include "scores/score_increaser_on_enemy_dies.h"

#include "core/sibling_component.h"
#include "enemies/enemy.h"
#include "flow/score_types_of_level.h"
#include "platform/core/registry.h"
#include "scores/score_gain.h"

using TarnEnumerations::EnemyStatesEnum;

void ScoreIncreaser_OnEnemyDies::Reflect(platform::Reflection<ScoreIncreaser_OnEnemyDies>& r) {
    PLATFORM_FIELD(r, indexOfScoreselected);
    PLATFORM_FIELD(r, valueToIncrease);
}

void ScoreIncreaser_OnEnemyDies::Awake() { enemyStates = RequireSibling<Enemy>(*this, "Enemy", "its death gives no score"); }

void ScoreIncreaser_OnEnemyDies::Start() {
    isDuplicable = scores::IsDuplicable(indexOfScoreselected);
    ScoreTypesOfLevel::Offer(indexOfScoreselected);
}

void ScoreIncreaser_OnEnemyDies::Update() {
    const Enemy* enemy = enemyStates.get();
    // enemyDied is tested first, so a death state that stays raised over many updates still gives
    // one gain.
    if (enemyDied || !enemy || !enemy->GetStateValue(EnemyStatesEnum::EnemyDie)) return;
    multiplyBy = scores::GainScore(indexOfScoreselected, valueToIncrease, isDuplicable);
    enemyDied = true;
}
