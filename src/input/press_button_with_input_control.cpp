#include "input/press_button_with_input_control.h"

#include "input/input_controls.h"
#include "platform/ui/ui_event_system.h"

void PressButtonWithInputControl::Update() {
    // A menu button: it must work while the pause holds gameplay input back.
    if (InputControls::GetMenuControlDown(inputControl.Index)) platform::UiEventSystem::Click(gameObject());
}
