#pragma once

#include <string_view>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// A pickup of one power: touched by the player or a mount, it switches the power (and adds
/// or spends its charges). One that is to be destroyed grants once, whatever the delay.
class CallerOfPowers : public platform::Behaviour {
public:
    TarnEnumerations::PowersEnum power = TarnEnumerations::PowersEnum::FlyingPower;
    /// Switch the power on; otherwise only the charges change and the power goes off.
    bool activatePower = false;
    bool useTimerToDisable = false;
    /// Charges added to the stock (negative spends).
    int amountToUpdate = 0;
    bool destroyWhenItsObtained = false;
    /// Seconds between the pickup and its destruction.
    float delayToDestroy = 0.0f;

    static void Reflect(platform::Reflection<CallerOfPowers>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    /// Something tagged `otherTag` began to overlap the pickup.
    void Touched(std::string_view otherTag);

private:
    bool m_obtained = false;
};
