#pragma once

#include "core/players_manager.h"

namespace TarnSavedData::Player {

/// Characters bought and the character chosen, as plain entries.
class PlayerSelection {
public:
    /// The character roster the defaults come from.
    static const PlayersManager& playersManager() { return PlayersManager::instance(); }

    static void SetPlayerUnlocked(int playerID);
    /// Whether the character was bought: the entry's presence, whatever its value.
    static bool PlayerIsUnlocked(int playerID);
    static void SetPlayerSelected(int playerID);
    /// The chosen character; the roster's default while none is chosen, or when the stored
    /// choice is no longer in the roster.
    static int GetPlayerSelected();
};

} // namespace TarnSavedData::Player
