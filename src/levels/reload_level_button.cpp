/*
 * Restarts the active scene with an empty score list and normal game speed.
 */
#include "levels/reload_level_button.h"

#include "persistence/level_score.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/scenes/scene_manager.h"

void ReloadLevelButton::Reflect(platform::Reflection<ReloadLevelButton>&) {}

void ReloadLevelButton::ReloadLevel() {
    // The list is not a member of any scene object, so it is emptied explicitly.
    TarnSavedData::Scores::Score::scoresInLevel.clear();
    LoadNewScene(platform::SceneManager::activeSceneName());
    platform::Time::SetTimeScale(1.0f);
}
