#include "platform/assets/game_settings.h"

#include "platform/assets/assets.h"

namespace platform {

GameSettings GameSettings::Load() { return Assets::LoadData<GameSettings>(assetName); }

} // namespace platform
