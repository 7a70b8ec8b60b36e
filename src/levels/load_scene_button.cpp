#include "levels/load_scene_button.h"

#include "platform/assets/game_settings.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/device/advertising.h"

void LoadSceneButton::Reflect(platform::Reflection<LoadSceneButton>& r) {
    PLATFORM_FIELD(r, sceneName);
    PLATFORM_FIELD(r, gameId);
}

LoadSceneButton::LoadSceneButton() : gameId(platform::GameSettings::Load().advertisingGameId) {}

void LoadSceneButton::Start() { platform::Advertising::service().Initialize(gameId); }

void LoadSceneButton::LoadScene() {
    LoadNewScene(sceneName);
    platform::Time::SetTimeScale(1.0f);
    // Quick steps through the menus come faster than an advertisement ends: one on the screen is enough.
    platform::AdvertisingService& advertising = platform::Advertising::service();
    if (advertising.isReady()) advertising.Show();
}
