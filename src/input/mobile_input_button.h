#pragma once

#include "input/list_of_input_controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Makes a UI element an on-screen button held for one input control: a finger pressing it or
/// sliding onto it presses the control, lifting or sliding off releases it. Acts only while
/// the catalogue's `useControlsInUI` is on.
class MobileInputButton : public platform::Behaviour {
public:
    TarnLists::ListOfInputControls inputControl;

    static void Reflect(platform::Reflection<MobileInputButton>& r);

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnPointerEnter(const platform::PointerEventData& event) override;
    void OnPointerExit(const platform::PointerEventData& event) override;

private:
    void Press() const;
    void Release() const;
};
