#include "levels/levels_components.h"

#include "levels/bonus_level_box.h"
#include "levels/level_box.h"
#include "levels/load_level_button.h"
#include "levels/load_next_level_button.h"
#include "levels/load_scene_button.h"
#include "levels/move_object_to_current_level_box.h"
#include "levels/reload_level_button.h"
#include "levels/show_number_of_levels_cleared.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

namespace levels {

void RegisterLevelsComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<SceneLoadingButton, platform::Behaviour>("SceneLoadingButton");
    registry.Register<LoadLevelButton, SceneLoadingButton>("LoadLevelButton");
    registry.Register<LoadNextLevelButton, SceneLoadingButton>("LoadNextLevelButton");
    registry.Register<ReloadLevelButton, SceneLoadingButton>("ReloadLevelButton");
    registry.Register<LoadSceneButton, SceneLoadingButton>("LoadSceneButton");
    registry.Register<LevelStateBox, platform::Behaviour>("LevelStateBox");
    registry.Register<LevelBox, LevelStateBox>("LevelBox");
    registry.Register<BonusLevelBox, LevelStateBox>("BonusLevelBox");
    registry.Register<MoveObjectToCurrentLevelBox, platform::Behaviour>("MoveObjectToCurrentLevelBox");
    registry.Register<ShowNumberOfLevelsCleared, platform::Behaviour>("ShowNumberOfLevelsCleared");
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("LoadLevel", &LoadLevelButton::LoadLevel);
    methods.Register("LoadNextLevel", &LoadNextLevelButton::LoadNextLevel);
    methods.Register("ReloadLevel", &ReloadLevelButton::ReloadLevel);
    methods.Register("LoadScene", &LoadSceneButton::LoadScene);
}

} // namespace levels
