#include "settings/settings_components.h"

#include "platform/core/registry.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/method_registry.h"
#include "settings/chosen_save_slot_text.h"
#include "settings/fullscreen_window.h"
#include "settings/game_configs.h"
#include "settings/high_contrast_text.h"
#include "settings/language_button.h"
#include "settings/language_option.h"
#include "settings/large_text.h"
#include "settings/save_slot_box.h"

namespace settings {

void RegisterSettingsComponents() {
    PLATFORM_REGISTER_COMPONENT(FullscreenWindow, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(GameConfigs, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LargeText, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(HighContrastText, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SaveSlotBox, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ChosenSaveSlotText, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LanguageButton, platform::Behaviour);
    platform::KeyValueStore::ShareAmongSlots(GameConfigCategory::keyPrefix);
    platform::KeyValueStore::ShareAmongSlots(LanguageOption::storeKey);
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("PlayThisSlot", &SaveSlotBox::PlayThisSlot);
    methods.Register("EraseThisSlot", &SaveSlotBox::EraseThisSlot);
    methods.Register("ShowNextLanguage", &LanguageButton::ShowNextLanguage);
}

} // namespace settings
