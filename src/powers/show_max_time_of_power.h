#pragma once

#include "platform/core/reflection.h"
#include "powers/power_number_text.h"

/// Shows how many seconds a power lasts (its saved duration, upgrades included).
class ShowMaxTimeOfPower : public PowerNumberText {
public:
    TarnEnumerations::PowersEnum powerToShowTime = TarnEnumerations::PowersEnum::FlyingPower;

    static void Reflect(platform::Reflection<ShowMaxTimeOfPower>& r);

protected:
    float Value() const override;
    float Period() const override { return 0.25f; }
};
