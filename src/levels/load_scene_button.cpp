#include "levels/load_scene_button.h"

#include <algorithm>

#include "persistence/saved_levels.h"
#include "platform/assets/game_settings.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/device/advertising.h"
#include "platform/scenes/scene_manager.h"

void LoadSceneButton::Reflect(platform::Reflection<LoadSceneButton>& r) {
    PLATFORM_FIELD(r, sceneName);
    PLATFORM_FIELD(r, sceneOfTheLevelsWorld);
    PLATFORM_FIELD(r, gameId);
}

LoadSceneButton::LoadSceneButton() : gameId(platform::GameSettings::Load().advertisingGameId) {}

void LoadSceneButton::Start() { platform::Advertising::service().Initialize(gameId); }

void LoadSceneButton::LoadScene() {
    const std::string ofTheWorld = SceneOfTheWorldPlayed();
    LoadNewScene(ofTheWorld.empty() ? sceneName : ofTheWorld);
    platform::Time::SetTimeScale(1.0f);
    // Quick steps through the menus come faster than an advertisement ends: one on the screen is enough.
    platform::AdvertisingService& advertising = platform::Advertising::service();
    if (advertising.isReady()) advertising.Show();
}

std::string LoadSceneButton::SceneOfTheWorldPlayed() const {
    if (sceneOfTheLevelsWorld.empty()) return {};
    const int world = TarnSavedData::Levels::SceneNameToWorldNumber(platform::SceneManager::activeSceneName());
    if (world < 1) return {};
    std::string scene = platform::FormatComposite(sceneOfTheLevelsWorld, {static_cast<int64_t>(world)});
    const std::vector<std::string>& scenes = platform::SceneManager::settings().scenes;
    const bool listed = scenes.empty() || std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    return listed ? scene : std::string();
}
