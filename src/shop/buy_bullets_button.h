#pragma once

#include "shop/purchase_button.h"
#include "weapons/list_of_weapons.h"

/// An offer of bullets for a gun.
class BuyBulletsButton : public PurchaseButton {
public:
    TarnLists::ListOfWeapons weaponToBuyBullets;
    int bulletsQuantityToBuy = 0;

    static void Reflect(platform::Reflection<BuyBulletsButton>& r);

protected:
    bool GoodsExist() const override;
    void Grant() override;
};
