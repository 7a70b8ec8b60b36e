#include "timers/timers_components.h"

#include "platform/core/registry.h"
#include "timers/convert_text_of_number_to_time.h"
#include "timers/game_time_down.h"
#include "timers/game_time_down_increaser.h"
#include "timers/game_time_up_score.h"

namespace timers {

void RegisterTimersComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<GameTimeDown, platform::Behaviour>("GameTimeDown");
    registry.Register<GameTimeUpScore, platform::Behaviour>("GameTimeUpScore");
    registry.Register<GameTimeDown_Increaser, platform::Behaviour>("GameTimeDown_Increaser");
    registry.Register<ConvertTextOfNumberToTime, platform::Behaviour>("ConvertTextOfNumberToTime");
}

} // namespace timers
