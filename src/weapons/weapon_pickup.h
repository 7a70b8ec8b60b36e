#pragma once

#include "platform/core/behaviour.h"

/// What the two weapon pickups share: they act once, when the player or the mount the player
/// rides enters their trigger zone, and then remove themselves.
class WeaponPickup : public platform::Behaviour {
public:
    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    /// Gives the player what the pickup holds.
    virtual void Grant() = 0;

private:
    /// A second overlap before the removal takes effect grants nothing more.
    bool m_granted = false;
};
