#include "input/press_button_with_input_control.h"

#include "input/input_controls.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_placement.h"

void PressButtonWithInputControl::Update() {
    // A menu button: it must work while the pause holds gameplay input back.
    if (InputControls::GetMenuControlDown(inputControl.Index) && !IsCovered()) platform::UiEventSystem::Click(gameObject());
}

// What a tap on the element's middle would reach first decides: a dialog open over the menu
// takes the press, so the control presses the dialog's own button instead.
bool PressButtonWithInputControl::IsCovered() const {
    platform::UiPlacement placement;
    if (!platform::PlacementOf(gameObject(), placement)) return false;
    const std::vector<platform::GameObject*> hits = platform::UiEventSystem::RaycastAll(placement.toScreen.Apply(placement.rect.center()));
    if (hits.empty()) return false;
    const platform::GameObject& top = *hits.front();
    return &top != &gameObject() && !top.transform().IsChildOf(transform());
}
