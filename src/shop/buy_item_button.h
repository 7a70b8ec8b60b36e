#pragma once

#include "shop/clothing_lists.h"
#include "shop/purchase_button.h"

/// An offer of a clothing item: owned once bought, not yet worn.
class BuyItemButton : public PurchaseButton {
public:
    TarnLists::ListOfClothingItems itemToBuy;

    static void Reflect(platform::Reflection<BuyItemButton>& r);

protected:
    bool GoodsExist() const override;
    void Grant() override;
};
