#include "input/press_button_with_input_control.h"

#include "input/input_controls.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_event_system.h"

// A menu button: it must work while the pause holds gameplay input back. A dialog open over it
// takes the press, so the control presses the dialog's own button instead.
void PressButtonWithInputControl::Reflect(platform::Reflection<PressButtonWithInputControl>& r) {
    r.Field("inputControl", &PressButtonWithInputControl::inputControl);
}

void PressButtonWithInputControl::Update() {
    if (InputControls::GetMenuControlDown(inputControl.Index) && platform::UiEventSystem::IsReachable(gameObject()))
        platform::UiEventSystem::Click(gameObject());
}
