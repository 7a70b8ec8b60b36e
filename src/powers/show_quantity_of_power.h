#pragma once

#include "platform/core/reflection.h"
#include "powers/power_number_text.h"

/// Shows how many charges of a power are in stock.
class ShowQuantityOfPower : public PowerNumberText {
public:
    TarnEnumerations::PowersEnum powerToShowQuantity = TarnEnumerations::PowersEnum::FlyingPower;

    static void Reflect(platform::Reflection<ShowQuantityOfPower>& r);

protected:
    float Value() const override;
    float Period() const override { return 0.33f; }
};
