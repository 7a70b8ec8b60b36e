#include "settings/settings_components.h"

#include "platform/core/registry.h"
#include "settings/fullscreen_window.h"
#include "settings/game_configs.h"

namespace settings {

void RegisterSettingsComponents() {
    PLATFORM_REGISTER_COMPONENT(FullscreenWindow, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(GameConfigs, platform::Behaviour);
}

} // namespace settings
