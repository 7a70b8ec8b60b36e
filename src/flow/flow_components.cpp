/*
 * Registers nine flow components with the platform, then three of their methods under the text
 * names that buttons use to call them.
 */
#include "flow/flow_components.h"

#include "flow/button_finish_the_game.h"
#include "flow/button_to_reappear_player_in_save_point.h"
#include "flow/game_over_manager.h"
#include "flow/game_totals_view.h"
#include "flow/level_end_view.h"
#include "flow/pause_button.h"
#include "flow/save_point.h"
#include "flow/win_level.h"
#include "flow/win_with_score.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

namespace flow {

void RegisterFlowComponents() {
    // A component added to this folder needs a line of its own here, with its base class as the
    // second argument.
    PLATFORM_REGISTER_COMPONENT(GameOverManager, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LevelEndView, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(GameTotalsView, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(WinLevel, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(WinWithScore, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ButtonFinishTheGame, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PauseButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SavePoint, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ButtonToReappearPlayerInSavePoint, platform::Behaviour);
    auto& methods = platform::MethodRegistry::instance();
    // The text is a key apart from the C++ name: changing it cuts off a button that still asks for
    // the old one, while renaming only the method does not. The member pointer selects the
    // button's FinishTheGame, which takes no arguments, and not the manager's method of the same
    // name.
    methods.Register("FinishTheGame", &ButtonFinishTheGame::FinishTheGame);
    methods.Register("PauseOrResume", &PauseButton::PauseOrResume);
    methods.Register("ReappearPlayerInSavePoint", &ButtonToReappearPlayerInSavePoint::ReappearPlayerInSavePoint);
}

} // namespace flow
