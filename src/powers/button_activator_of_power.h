#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/button.h"

/// An on-screen button that spends a stored charge to switch a power on; it greys out while
/// the power runs.
class ButtonActivatorOfPower : public platform::Behaviour {
public:
    TarnEnumerations::PowersEnum powerToActivate = TarnEnumerations::PowersEnum::FlyingPower;
    bool useTimerToDisable = true;
    /// Refuse when the stock does not cover `amountToUpdate`.
    bool checkAmount = true;
    /// Stock change per use.
    int amountToUpdate = -1;

    static void Reflect(platform::Reflection<ButtonActivatorOfPower>& r);

    /// The button on the same object, found at start.
    platform::Handle<platform::Button> thisButton;

    /// The power is on (false for a value that names no power).
    static bool IsUsingPower(TarnEnumerations::PowersEnum power);

    void Start() override;
    void Update() override;
    /// Switches the power on unless it runs already.
    void ActivatePower();
};
