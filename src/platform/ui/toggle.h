#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

/// An on/off switch: a click flips it. `graphic` (a check mark) is shown while it is on;
/// `onValueChanged` runs with the new value whenever the value changes.
class Toggle final : public Selectable {
public:
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    static void Reflect(Reflection<Toggle>& r);

    bool isOn() const { return m_isOn; }
    /// Sets the value, running `onValueChanged` when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowValue();

    bool m_isOn = true;
};

} // namespace platform
