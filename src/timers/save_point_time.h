#pragma once

/// The level clock's side of the save points: the time kept when one is passed, and the time
/// the clock takes up again when the player continues from it. The scene's count-down clock
/// counts when it has one, otherwise its count-up clock.
namespace timers {

/// Stores the scene's clock time as the save point's time.
void KeepTimeOfSavePoint();
/// Sets the scene's clock as its restart and continue flags ask, and runs it again.
void SetClockBackAtSavePoint();

} // namespace timers
