#pragma once

#include <string>
#include <vector>

#include "platform/assets/catalogue.h"
#include "platform/core/reflection.h"

/// The character roster, "Data/PlayersManager": a character's roster index is its position.
class PlayersManager : public platform::Catalogue<PlayersManager> {
public:
    static constexpr const char* assetName = "Data/PlayersManager";

    /// Roster index of the character used while no selection is saved.
    int defaultPlayer = 0;
    /// One name per character.
    std::vector<std::string> playerNames;

    /// The index names a character of the roster.
    bool IsInRoster(int playerIndex) const { return playerIndex >= 0 && static_cast<size_t>(playerIndex) < playerNames.size(); }
    /// A default character outside a non-empty roster.
    std::vector<std::string> ConfigurationProblems() const;
    /// Once reported, such a default becomes character 0.
    void CorrectConfiguration();

    static void Reflect(platform::Reflection<PlayersManager>& r);
};

extern template class platform::Catalogue<PlayersManager>;
