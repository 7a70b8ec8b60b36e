#include "core/players_manager.h"

#include "platform/assets/data_asset.h"

const PlayersManager& PlayersManager::instance() {
    if (!reference) {
        reference = platform::DataAsset<PlayersManager>("Data/PlayersManager").Get();
        if (!reference->playerNames.empty() && !reference->IsInRoster(reference->defaultPlayer)) reference->defaultPlayer = 0;
    }
    return *reference;
}

std::vector<std::string> PlayersManager::ConfigurationProblems() const {
    if (playerNames.empty() || IsInRoster(defaultPlayer)) return {};
    return {"field 'defaultPlayer': " + std::to_string(defaultPlayer) + " is not a roster index (0 to " + std::to_string(playerNames.size() - 1) +
            "); character 0 is used"};
}
