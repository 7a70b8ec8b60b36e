#include "core/players_manager.h"

#include "platform/core/data_asset.h"

namespace {

constexpr const char* assetName = "Data/PlayersManager";

} // namespace

const PlayersManager& PlayersManager::instance() {
    if (!reference) {
        reference.emplace();
        if (platform::LoadDataAsset(assetName, *reference) && !reference->playerNames.empty() && !reference->IsInRoster(reference->defaultPlayer)) {
            platform::Log::Error(platform::DataFolder::Resolve(std::string(assetName) + ".json").string() + ", field 'defaultPlayer': " +
                                 std::to_string(reference->defaultPlayer) + " is not a roster index (0 to " +
                                 std::to_string(reference->playerNames.size() - 1) + "); character 0 is used");
            reference->defaultPlayer = 0;
        }
    }
    return *reference;
}
