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

void LowerRefreshFlags() {
    ShowScore::refreshScores = false;
    ShowTotalScoreOfWorld::refreshScores = false;
}

} // namespace

void RegisterScoresComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<ScoreIncreaser, platform::Behaviour>("ScoreIncreaser");
    registry.Register<ScoreIncreaser_OnTrigger, ScoreIncreaser>("ScoreIncreaser_OnTrigger");
    registry.Register<ScoreIncreaser_OnCollision, ScoreIncreaser>("ScoreIncreaser_OnCollision");
    registry.Register<ScoreIncreaser_OnEnemyDies, platform::Behaviour>("ScoreIncreaser_OnEnemyDies");
    registry.Register<ShowScore, platform::Behaviour>("ShowScore");
    registry.Register<ShowTotalScoreOfWorld, platform::Behaviour>("ShowTotalScoreOfWorld");
    static const auto listening = GameOverManager::levelStarts().Subscribe(LowerRefreshFlags);
    (void)listening;
}

} // namespace scores
