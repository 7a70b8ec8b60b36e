/*
 * Holds an on/off state, flips it on clicks while interactable, and enables or disables the mark
 * to match.
 */
#include "platform/ui/toggle.h"

#include "platform/core/registry.h"

namespace platform {

void Toggle::Reflect(Reflection<Toggle>& r) {
    PLATFORM_PROPERTY(r, isOn, SetIsOnWithoutNotify);
    PLATFORM_FIELD(r, graphic);
    PLATFORM_FIELD(r, onValueChanged);
}

// Setting the same value again stops here, so toggles that set each other come to rest.
void Toggle::SetIsOn(bool on) {
    if (m_isOn == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowValue();
}

void Toggle::ShowValue() {
    if (Graphic* mark = graphic.get()) mark->setEnabled(m_isOn);
}

// `isOn` may have been set while `graphic` was still empty, so the mark is matched again.
void Toggle::Start() { ShowValue(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

} // namespace platform
