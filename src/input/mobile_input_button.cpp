#include "input/mobile_input_button.h"

#include "input/input_controls.h"
#include "platform/core/registry.h"

using Source = InputControls::Source;

void MobileInputButton::Reflect(platform::Reflection<MobileInputButton>& r) {
    r.Field("inputControl", &MobileInputButton::inputControl);
}

void MobileInputButton::OnPointerDown(const platform::PointerEventData&) { Press(); }
void MobileInputButton::OnPointerUp(const platform::PointerEventData&) { Release(); }
void MobileInputButton::OnPointerEnter(const platform::PointerEventData&) { Press(); }
void MobileInputButton::OnPointerExit(const platform::PointerEventData&) { Release(); }

void MobileInputButton::Press() const {
    if (InputControls::OnScreenControlsUsed()) InputControls::Press(Source::OnScreenButton, inputControl.Index);
}

void MobileInputButton::Release() const {
    if (InputControls::OnScreenControlsUsed()) InputControls::Release(Source::OnScreenButton, inputControl.Index);
}
