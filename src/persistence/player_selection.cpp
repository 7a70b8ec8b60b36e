/*
 * Stores one entry per unlocked character and a single entry for the chosen one. The setters check
 * neither the roster nor each other: a character can be selected without being unlocked.
 */
#include "persistence/player_selection.h"

#include <string>

#include "platform/store/key_value_store.h"

namespace TarnSavedData::Player {

using platform::KeyValueStore;

namespace {

constexpr const char* selectedKey = "PlayerSelected";

std::string unlockedKey(int playerID) { return "PlayerUnlocked-" + std::to_string(playerID); }

} // namespace

void PlayerSelection::SetPlayerUnlocked(int playerID) { KeyValueStore::SetInt(unlockedKey(playerID), 1); }

bool PlayerSelection::PlayerIsUnlocked(int playerID) { return KeyValueStore::HasKey(unlockedKey(playerID)); }

void PlayerSelection::SetPlayerSelected(int playerID) { KeyValueStore::SetInt(selectedKey, playerID); }

int PlayerSelection::GetPlayerSelected() {
    const PlayersManager& roster = playersManager();
    const int selected = KeyValueStore::GetInt(selectedKey, roster.defaultPlayer);
    // The stored choice is left untouched. If 5 is stored but not in the roster, the default is
    // returned, and 5 counts again once the roster contains it.
    return roster.IsInRoster(selected) ? selected : roster.defaultPlayer;
}

} // namespace TarnSavedData::Player
