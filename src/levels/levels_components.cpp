#include "levels/levels_components.h"

#include "levels/bonus_level_box.h"
#include "levels/level_box.h"
#include "levels/level_boxes_of_world.h"
#include "levels/load_level_button.h"
#include "levels/load_next_level_button.h"
#include "levels/load_scene_button.h"
#include "levels/move_object_to_current_level_box.h"
#include "levels/quit_game_button.h"
#include "levels/reload_level_button.h"
#include "levels/show_number_of_levels_cleared.h"
#include "levels/world_box.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

namespace levels {

void RegisterLevelsComponents() {
    PLATFORM_REGISTER_COMPONENT(SceneLoadingButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LoadLevelButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(LoadNextLevelButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(ReloadLevelButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(LoadSceneButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(LevelStateBox, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LevelBox, LevelStateBox);
    PLATFORM_REGISTER_COMPONENT(BonusLevelBox, LevelStateBox);
    PLATFORM_REGISTER_COMPONENT(LevelBoxesOfWorld, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(WorldBox, LevelStateBox);
    PLATFORM_REGISTER_COMPONENT(MoveObjectToCurrentLevelBox, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowNumberOfLevelsCleared, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(QuitGameButton, platform::Behaviour);
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("LoadLevel", &LoadLevelButton::LoadLevel);
    methods.Register("LoadNextLevel", &LoadNextLevelButton::LoadNextLevel);
    methods.Register("ReloadLevel", &ReloadLevelButton::ReloadLevel);
    methods.Register("LoadScene", &LoadSceneButton::LoadScene);
}

} // namespace levels
