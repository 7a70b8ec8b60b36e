#pragma once

#include "catalogues/tarn_enumerations.h"
#include "shop/purchase_button.h"

/// An offer of charges of a power.
class BuyPowerButton : public PurchaseButton {
public:
    // Reflection may load a number outside the enumeration, which is why GoodsExist tests it.
    TarnEnumerations::PowersEnum powerToBuy = TarnEnumerations::PowersEnum::FlyingPower;
    int quantityToAdd = 0;

    static void Reflect(platform::Reflection<BuyPowerButton>& r);

protected:
    bool GoodsExist() const override;
    void Grant() override;
};
