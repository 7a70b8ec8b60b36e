/*
 * Locates and loads the game's settings through Assets, sharing its path rules, document cache and
 * error lines.
 */
#include "platform/assets/game_settings.h"

#include "platform/assets/assets.h"

namespace platform {

std::string GameSettings::FilePath() {
    std::filesystem::path path;
    std::string ignored;
    Assets::PathOf(assetName, ".json", path, ignored);
    return path.string();
}

GameSettings GameSettings::Load() { return Assets::LoadData<GameSettings>(assetName); }

} // namespace platform
