#include "platform/assets/game_settings.h"

#include "platform/assets/assets.h"
#include "platform/core/registry.h"

namespace platform {

void GameSettings::Reflect(Reflection<GameSettings>& r) {
    PLATFORM_FIELD(r, firstScene);
    PLATFORM_FIELD(r, scenes);
    PLATFORM_FIELD(r, advertisingGameId);
    PLATFORM_FIELD(r, playerOptions);
    PLATFORM_FIELD(r, secureStore);
}

std::string GameSettings::FilePath() {
    std::filesystem::path path;
    std::string ignored;
    Assets::PathOf(assetName, ".json", path, ignored);
    return path.string();
}

GameSettings GameSettings::Load() { return Assets::LoadData<GameSettings>(assetName); }

} // namespace platform
