#include "input/input_components.h"

#include "input/control_key_button.h"
#include "input/control_keys.h"
#include "input/input_controls.h"
#include "input/mobile_input_button.h"
#include "input/press_button_with_input_control.h"
#include "input/restore_default_keys_button.h"
#include "input/show_on_screen_controls.h"
#include "input/text_for_the_device_in_use.h"
#include "input/virtual_joystick.h"
#include "platform/core/registry.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/method_registry.h"

void RegisterGameInputComponents() {
    platform::KeyValueStore::ShareAmongSlots(ControlKeys::storeKeyPrefix);
    PLATFORM_REGISTER_COMPONENT(InputControls, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(MobileInputButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(VirtualJoystick, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(TextForTheDeviceInUse, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PressButtonWithInputControl, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowOnScreenControls, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ControlKeyButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(RestoreDefaultKeysButton, platform::Behaviour);
    auto& methods = platform::MethodRegistry::instance();
    methods.Register("ChooseKey", &ControlKeyButton::ChooseKey);
    methods.Register("RestoreDefaultKeys", &RestoreDefaultKeysButton::RestoreDefaultKeys);
}
