#pragma once

namespace timers {

/// Registers the level clocks, the time pickup and the time text converter.
void RegisterTimersComponents();

} // namespace timers
