/*
 * Carries the level clock's time across a save point: one function stores the counter, the other
 * sets it back on a continue. Both look for a count-down first and turn to a count-up only when
 * there is none, so they deal with the same kind of clock.
 */
#include "timers/save_point_time.h"

#include "persistence/save_points.h"
#include "platform/core/engine.h"
#include "timers/game_time_down.h"
#include "timers/game_time_up_score.h"

namespace timers {

using TarnSavedData::SavePoints;

void KeepTimeOfSavePoint() {
    if (auto* down = platform::FindObjectOfType<GameTimeDown>()) SavePoints::SetCurrentTimeOfSavePoint(down->timeOfCounter);
    else if (auto* up = platform::FindObjectOfType<GameTimeUpScore>()) SavePoints::SetCurrentTimeOfSavePoint(up->timeOfCounter);
}

// A count-down clock prefers its start; a count-up clock lets the kept time win over a restart.
void SetClockBackAtSavePoint() {
    if (auto* down = platform::FindObjectOfType<GameTimeDown>()) {
        if (down->restartTime) down->timeOfCounter = down->originalTime;
        else if (down->continueWithLastSavedTime) down->timeOfCounter = SavePoints::GetLastTimeOfSavePoint();
        // Without this, a clock that had finished would not advance again. When neither flag is
        // set, it runs on from its present time.
        down->finishTime = false;
    } else if (auto* up = platform::FindObjectOfType<GameTimeUpScore>()) {
        if (up->restartTime) up->timeOfCounter = 0.0f;
        // Runs after the restart and overrides it: with both flags set and 42 s kept, the counter
        // goes to 0 and then to 42.
        if (up->continueWithLastSavedTime) up->timeOfCounter = SavePoints::GetLastTimeOfSavePoint();
        up->finishTime = false;
    }
}

} // namespace timers
