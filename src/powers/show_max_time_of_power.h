#pragma once

#include "platform/core/registry.h"
#include "powers/power_number_text.h"

/// Shows how many seconds a power lasts (its saved duration, upgrades included).
class ShowMaxTimeOfPower : public PowerNumberText {
public:
    TarnEnumerations::PowersEnum powerToShowTime = TarnEnumerations::PowersEnum::FlyingPower;

    static void Reflect(platform::Reflection<ShowMaxTimeOfPower>& r) {
        PLATFORM_FIELD(r, powerToShowTime);
        PLATFORM_FIELD(r, format);
    }

protected:
    float Value() const override;
    float Period() const override { return 0.25f; }
};
