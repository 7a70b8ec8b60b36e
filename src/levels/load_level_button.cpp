#include "levels/load_level_button.h"

#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void LoadLevelButton::LoadLevel() {
    const std::string sceneName = TarnSavedData::Levels::GetSceneNameOfNumberOfList(levelToLoad.Index);
    if (sceneName.empty()) {
        platform::Log::Error("LoadLevelButton on '" + gameObject().name + "': the level at list number " +
                             std::to_string(levelToLoad.Index) + " has no scene to load");
        return;
    }
    LoadNewScene(sceneName);
    platform::Time::SetTimeScale(1.0f);
}
