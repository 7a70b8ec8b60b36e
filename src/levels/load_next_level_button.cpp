#include "levels/load_next_level_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "levels/story_worlds.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/button.h"

void LoadNextLevelButton::Reflect(platform::Reflection<LoadNextLevelButton>& r) {
    PLATFORM_FIELD(r, disableButton);
    PLATFORM_FIELD(r, disableGameObject);
    PLATFORM_FIELD(r, sceneAfterTheLastWorld);
    PLATFORM_FIELD(r, lastWorldOfTheStory);
    PLATFORM_FIELD(r, openTheEndingByItself);
    PLATFORM_FIELD(r, delayToOpenTheEnding);
}

namespace {

/// Game time before looking for the next level, once the button became active.
constexpr double nextLevelCheckDelay = 0.1;

/// The scene of the next level, or empty text when there is none the game can load: all levels
/// cleared, the next one without a scene, or its scene not (yet) one of the game's scenes.
std::string LoadableSceneOfNextLevel() {
    std::string sceneName = TarnSavedData::Levels::GetSceneNameOfNextLevel();
    const std::vector<std::string>& scenes = platform::SceneManager::settings().scenes;
    if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), sceneName) == scenes.end()) sceneName.clear();
    return sceneName;
}

} // namespace

void LoadNextLevelButton::OnEnable() {
    using TarnSavedData::Levels;
    if ((disableButton || disableGameObject) && !Levels::IsLevelCleared(Levels::GetLevelIdentificationOfCurrentScene())) {
        buttonDisabled = true;
        if (disableButton) MakeButtonNonInteractive();
        if (disableGameObject) {
            gameObject().SetActive(false);
            return;
        }
    }
    StartCoroutine(DisableWhenNoNextLevel());
    if (openTheEndingByItself && StoryEndsHere()) StartCoroutine(OpenTheEndingAfterTheDelay());
}

void LoadNextLevelButton::LoadNextLevel() {
    if (buttonDisabled) return;
    LoadNewScene(SceneToLoad());
    platform::Time::SetTimeScale(1.0f);
}

// After the story a bonus world may still hold levels to play; the ending comes first.
std::string LoadNextLevelButton::SceneToLoad() const {
    if (!sceneAfterTheLastWorld.empty() && StoryWorlds{lastWorldOfTheStory}.AllCleared()) return sceneAfterTheLastWorld;
    return LoadableSceneOfNextLevel();
}

bool LoadNextLevelButton::StoryEndsHere() const {
    using TarnSavedData::Levels;
    const StoryWorlds story{lastWorldOfTheStory};
    if (sceneAfterTheLastWorld.empty() || !story.AllCleared()) return false;
    const int lastWorld = story.LastWorldNumber();
    const std::string lastLevel = Levels::ConvertToLevelIdentification(lastWorld, Levels::GetNumberOfLevelsOfWorld(lastWorld) - 1);
    return Levels::GetLevelIdentificationOfCurrentScene() == lastLevel;
}

platform::Routine LoadNextLevelButton::OpenTheEndingAfterTheDelay() {
    co_await platform::WaitForSeconds{delayToOpenTheEnding};
    LoadNextLevel();
}

platform::Routine LoadNextLevelButton::DisableWhenNoNextLevel() {
    co_await platform::WaitForSeconds{nextLevelCheckDelay};
    if (!SceneToLoad().empty()) co_return;
    platform::Log::Info("The component " + typeName() +
                        " will not load the next level beacuse it does not exist. (Maybe all the levels have been won, or the next level "
                        "is null in the Levels Manager) - (GameObject: " +
                        gameObject().name + ")");
    MakeButtonNonInteractive();
    buttonDisabled = true;
}

void LoadNextLevelButton::MakeButtonNonInteractive() {
    if (auto* button = gameObject().GetComponent<platform::Button>()) button->SetInteractable(false);
}
