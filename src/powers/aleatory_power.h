#pragma once

#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "powers/power_to_obtain.h"

/// A pickup that grants one power drawn at random from its list, touched by the player or by
/// the mount the player rides.
class AleatoryPower : public platform::Behaviour {
public:
    std::vector<PowerToObtain> powers;
    bool activatePower = false;
    bool useTimerToDisable = false;
    int amountToUpdate = 0;
    /// Switch off the pickup's own collider after use.
    bool disableCollider = false;
    bool destroyThisObject = false;
    /// Seconds between the pickup and its destruction.
    float delayToDestroy = 0.0f;

    static void Reflect(platform::Reflection<AleatoryPower>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    /// Something tagged `otherTag` began to overlap the pickup.
    void Touched(std::string_view otherTag);

private:
    bool m_obtained = false;
};
