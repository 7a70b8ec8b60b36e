#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/registry.h"

/// The character roster, "Data/PlayersManager": a character's roster index is its position.
class PlayersManager {
public:
    /// Roster index of the character used while no selection is saved.
    int defaultPlayer = 0;
    /// One name per character.
    std::vector<std::string> playerNames;

    /// The roster, loaded on first use (an empty one when the file is bad); a default outside
    /// the roster is reported and becomes character 0.
    static const PlayersManager& instance();
    static std::optional<PlayersManager> reference;

    /// The index names a character of the roster.
    bool IsInRoster(int playerIndex) const { return playerIndex >= 0 && static_cast<size_t>(playerIndex) < playerNames.size(); }
    /// A default character outside a non-empty roster.
    std::vector<std::string> ConfigurationProblems() const;

    static void Reflect(platform::Reflection<PlayersManager>& r) {
        PLATFORM_FIELD(r, defaultPlayer);
        PLATFORM_FIELD(r, playerNames);
    }
};

inline std::optional<PlayersManager> PlayersManager::reference;
