#include "timers/game_time_up_score.h"

#include <algorithm>

#include "core/player_states.h"
#include "platform/core/registry.h"

void GameTimeUpScore::Reflect(platform::Reflection<GameTimeUpScore>& r) {
    ReflectInto(r);
    PLATFORM_FIELD(r, whenStop);
}

void GameTimeUpScore::ReactToTime() {
    // With an empty list the test is false, so no state stops the clock.
    if (std::any_of(whenStop.begin(), whenStop.end(), [](auto state) { return PlayerStates::IsRaised(state); })) finishTime = true;
}
