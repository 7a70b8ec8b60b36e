#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Gives the player one power for the whole level, without a timer and without spending a
/// charge. It acts in the level's first frame, once every part of the player has started, so
/// the jump's own settings are recorded before a flight changes them.
class PowerByDefault : public platform::Behaviour {
public:
    TarnEnumerations::PowersEnum power = TarnEnumerations::PowersEnum::FlyingPower;

    static void Reflect(platform::Reflection<PowerByDefault>& r);

    void Update() override;

private:
    bool m_given = false;
};
