#include "core/players_manager.h"

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/registry.h"

void PlayersManager::Reflect(platform::Reflection<PlayersManager>& r) {
    PLATFORM_FIELD(r, defaultPlayer);
    PLATFORM_FIELD(r, playerNames);
}

std::vector<std::string> PlayersManager::ConfigurationProblems() const {
    // With no names, size() - 1 below would wrap around, so an empty roster leaves here.
    if (playerNames.empty() || IsInRoster(defaultPlayer)) return {};
    return {"field 'defaultPlayer': " + std::to_string(defaultPlayer) + " is not a roster index (0 to " + std::to_string(playerNames.size() - 1) +
            "); character 0 is used"};
}

void PlayersManager::CorrectConfiguration() {
    if (!playerNames.empty() && !IsInRoster(defaultPlayer)) defaultPlayer = 0;
}

template class platform::Catalogue<PlayersManager>;
