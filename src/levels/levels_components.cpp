#include "levels/levels_components.h"

#include "levels/load_level_button.h"
#include "levels/load_next_level_button.h"
#include "levels/load_scene_button.h"
#include "levels/reload_level_button.h"
#include "platform/core/registry.h"
#include "platform/ui/method_registry.h"

namespace levels {

void RegisterLevelsComponents() {
    PLATFORM_REGISTER_COMPONENT(SceneLoadingButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LoadLevelButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(LoadNextLevelButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(ReloadLevelButton, SceneLoadingButton);
    PLATFORM_REGISTER_COMPONENT(LoadSceneButton, SceneLoadingButton);
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("LoadLevel", &LoadLevelButton::LoadLevel);
    methods.Register("LoadNextLevel", &LoadNextLevelButton::LoadNextLevel);
    methods.Register("ReloadLevel", &ReloadLevelButton::ReloadLevel);
    methods.Register("LoadScene", &LoadSceneButton::LoadScene);
}

} // namespace levels
