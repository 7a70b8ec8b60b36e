#include "input/input_components.h"

#include "input/input_controls.h"
#include "input/mobile_input_button.h"
#include "input/press_button_with_input_control.h"
#include "input/virtual_joystick.h"

void RegisterGameInputComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<InputControls, platform::Behaviour>("InputControls");
    registry.Register<MobileInputButton, platform::Behaviour>("MobileInputButton");
    registry.Register<VirtualJoystick, platform::Behaviour>("VirtualJoystick");
    registry.Register<PressButtonWithInputControl, platform::Behaviour>("PressButtonWithInputControl");
}
