/*
 * Enters the timer behaviours in the component registry. Both level clocks are listed directly
 * under platform::Behaviour, as their shared base LevelClock is abstract and has no entry of its
 * own here.
 */
#include "timers/timers_components.h"

#include "platform/core/registry.h"
#include "timers/convert_text_of_number_to_time.h"
#include "timers/game_time_down.h"
#include "timers/game_time_down_increaser.h"
#include "timers/game_time_up_score.h"

namespace timers {

void RegisterTimersComponents() {
    PLATFORM_REGISTER_COMPONENT(GameTimeDown, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(GameTimeUpScore, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(GameTimeDown_Increaser, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ConvertTextOfNumberToTime, platform::Behaviour);
}

} // namespace timers
