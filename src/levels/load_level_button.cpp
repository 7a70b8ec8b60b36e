#include "levels/load_level_button.h"

#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

void LoadLevelButton::Reflect(platform::Reflection<LoadLevelButton>& r) {
    PLATFORM_FIELD(r, levelToLoad);
}

void LoadLevelButton::LoadLevel() {
    // The button is pressed from a paused view; the game runs again whether or not a level loads.
    platform::Time::SetTimeScale(1.0f);
    const std::string sceneName = TarnSavedData::Levels::GetSceneNameOfNumberOfList(levelToLoad.Index);
    if (sceneName.empty()) {
        platform::Log::Error("LoadLevelButton on '" + gameObject().name + "': the level at list number " +
                             std::to_string(levelToLoad.Index) + " has no scene to load");
        return;
    }
    LoadNewScene(sceneName);
}
