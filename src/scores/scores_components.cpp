/*
 * Registers the score components with the platform and ties the displays' refresh flags to the
 * level start event.
 */
#include "scores/scores_components.h"

#include "flow/game_over_manager.h"
#include "platform/core/registry.h"
#include "scores/score_increaser_on_collision.h"
#include "scores/score_increaser_on_enemy_dies.h"
#include "scores/score_increaser_on_trigger.h"
#include "scores/show_score.h"
#include "scores/show_total_score_of_world.h"

namespace scores {

namespace {

// Both flags are shared by all displays of their kind, so one left raised would carry over into
// the new level.
void LowerRefreshFlags() {
    ShowScore::refreshScores = false;
    ShowTotalScoreOfWorld::refreshScores = false;
}

} // namespace

void RegisterScoresComponents() {
    PLATFORM_REGISTER_COMPONENT(ScoreIncreaser, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ScoreIncreaser_OnTrigger, ScoreIncreaser);
    PLATFORM_REGISTER_COMPONENT(ScoreIncreaser_OnCollision, ScoreIncreaser);
    PLATFORM_REGISTER_COMPONENT(ScoreIncreaser_OnEnemyDies, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowScore, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowTotalScoreOfWorld, platform::Behaviour);
    // Static, so the subscription object lives until the program ends and calling this function
    // again does not subscribe a second time.
    static const auto listening = GameOverManager::levelStarts().Subscribe(LowerRefreshFlags);
    (void)listening;
}

} // namespace scores
