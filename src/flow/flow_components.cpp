#include "flow/flow_components.h"

#include "flow/button_finish_the_game.h"
#include "flow/button_to_reappear_player_in_save_point.h"
#include "flow/game_over_manager.h"
#include "flow/level_end_view.h"
#include "flow/pause_button.h"
#include "flow/save_point.h"
#include "flow/win_level.h"
#include "flow/win_with_score.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

namespace flow {

void RegisterFlowComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<GameOverManager, platform::Behaviour>("GameOverManager");
    registry.Register<LevelEndView, platform::Behaviour>("LevelEndView");
    registry.Register<WinLevel, platform::Behaviour>("WinLevel");
    registry.Register<WinWithScore, platform::Behaviour>("WinWithScore");
    registry.Register<ButtonFinishTheGame, platform::Behaviour>("ButtonFinishTheGame");
    registry.Register<PauseButton, platform::Behaviour>("PauseButton");
    registry.Register<SavePoint, platform::Behaviour>("SavePoint");
    registry.Register<ButtonToReappearPlayerInSavePoint, platform::Behaviour>("ButtonToReappearPlayerInSavePoint");
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("FinishTheGame", &ButtonFinishTheGame::FinishTheGame);
    methods.Register("PauseOrResume", &PauseButton::PauseOrResume);
    methods.Register("ReappearPlayerInSavePoint", &ButtonToReappearPlayerInSavePoint::ReappearPlayerInSavePoint);
}

} // namespace flow
