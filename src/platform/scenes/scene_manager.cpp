/*
 * Static entry points that keep no state: each call looks up the current engine or its
 * SceneLoader, so settings and events belong to that engine.
 */
#include "platform/scenes/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_loader.h"

namespace platform {

bool SceneManager::LoadScene(std::string_view name) { return SceneLoader::current().Load(name); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) { return SceneLoader::current().LoadAsync(name); }

// An empty name in the settings is reported here, before the loader is asked for a scene.
bool SceneManager::LoadFirstScene() {
    const std::string& first = settings().firstScene;
    if (first.empty()) {
        Log::Error("the game settings name no first scene (\"firstScene\" in " + GameSettings::FilePath() + ")");
        return false;
    }
    return LoadScene(first);
}

const std::string& SceneManager::activeSceneName() { return Engine::current().activeScene().name(); }

const GameSettings& SceneManager::settings() { return SceneLoader::current().settings(); }

// Listeners register with the loader current at the call; another engine's loader has its own
// event.
Event<const std::string&>& SceneManager::sceneLoaded() { return SceneLoader::current().sceneLoaded; }

Event<const std::string&, const std::string&>& SceneManager::activeSceneChanged() { return SceneLoader::current().activeSceneChanged; }

} // namespace platform
