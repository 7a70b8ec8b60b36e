#include "flow/flow_components.h"

#include "flow/button_finish_the_game.h"
#include "flow/game_over_manager.h"
#include "flow/level_end_view.h"
#include "flow/pause_button.h"
#include "flow/win_level.h"
#include "flow/win_with_score.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

namespace flow {

void RegisterFlowComponents() {
    PLATFORM_REGISTER_COMPONENT(GameOverManager, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LevelEndView, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(WinLevel, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(WinWithScore, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ButtonFinishTheGame, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PauseButton, platform::Behaviour);
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("FinishTheGame", &ButtonFinishTheGame::FinishTheGame);
    methods.Register("PauseOrResume", &PauseButton::PauseOrResume);
}

} // namespace flow
