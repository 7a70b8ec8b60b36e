#pragma once

#include "input/list_of_input_controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Lets an input control click the UI element on its object: when the control goes down (a
/// key, a swipe), the element's click handlers run as if it were tapped, also while the game is
/// paused; not while another element (a dialog) covers it.
class PressButtonWithInputControl : public platform::Behaviour {
public:
    TarnLists::ListOfInputControls inputControl;

    static void Reflect(platform::Reflection<PressButtonWithInputControl>& r);

    void Update() override;
};
