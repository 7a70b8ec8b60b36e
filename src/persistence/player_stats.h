#pragma once

#include "platform/core/game_state.h"

namespace TarnSavedData::Player {

/// Total lives and health of the player, in the secure store.
class PlayerStats {
public:
    /// Lives read while none are stored; the player life manager sets it from its configuration.
    static inline platform::GameWide<int> _defaultTotalLives{3};
    /// Health read while none is stored; set like `_defaultTotalLives`.
    static inline platform::GameWide<float> _defaultHealth{100.0f};
    /// True while the player is immune after a hit: health cannot drop to 0 or below then.
    static inline platform::GameWide<bool> _immunityTimeActivated{false};

    static int GetTotalLives();
    static void SetTotalLives(int newValueOfLives);
    static float GetHealth();
    /// Stores the health unless it is 0 or less while the player is immune (and
    /// `ignoreImmunityTime` is false).
    static void SetHealth(float newHealth, bool ignoreImmunityTime = false);
    /// Runs the immunity clock a hit started: while `_immunityTimeActivated`, adds the frame
    /// time to `timer` and keeps `PlayerIsInImmunityTime` raised; once `timer` reaches
    /// `immunityTime` the immunity ends and both go back to rest.
    static void AdvanceImmunityTime(float& timer, float immunityTime);
};

} // namespace TarnSavedData::Player
