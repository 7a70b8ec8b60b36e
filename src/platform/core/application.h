#pragma once

#include "platform/core/game_state.h"

namespace platform {

/// The running game as a whole.
class Application {
public:
    /// Asks the game to end after the frame in progress, as closing its window does.
    static void Quit() { quitRequested = true; }

    static inline GameWide<bool> quitRequested{false};
};

} // namespace platform
