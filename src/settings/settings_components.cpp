#include "settings/settings_components.h"

#include "platform/core/registry.h"
#include "settings/game_configs.h"

namespace settings {

void RegisterSettingsComponents() { platform::ComponentRegistry::instance().Register<GameConfigs, platform::Behaviour>("GameConfigs"); }

} // namespace settings
