#include "levels/levels_components.h"

#include "levels/load_level_button.h"
#include "levels/load_next_level_button.h"
#include "levels/load_scene_button.h"
#include "levels/reload_level_button.h"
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
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("LoadLevel", &LoadLevelButton::LoadLevel);
    methods.Register("LoadNextLevel", &LoadNextLevelButton::LoadNextLevel);
    methods.Register("ReloadLevel", &ReloadLevelButton::ReloadLevel);
    methods.Register("LoadScene", &LoadSceneButton::LoadScene);
}

} // namespace levels
