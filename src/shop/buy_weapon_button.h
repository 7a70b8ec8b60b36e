#pragma once

#include "shop/purchase_button.h"
#include "weapons/list_of_weapons.h"

/// An offer of a weapon: owned and taken in hand once bought.
class BuyWeaponButton : public PurchaseButton {
public:
    TarnLists::ListOfWeapons weaponToBuy;

    static void Reflect(platform::Reflection<BuyWeaponButton>& r);

protected:
    bool GoodsExist() const override;
    void Grant() override;
};
