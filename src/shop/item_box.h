#pragma once

#include "shop/clothing_lists.h"
#include "shop/refreshing_selection_box.h"

/// A clothing item of the collection: locked until bought, owned, or worn in its category.
class ItemBox : public RefreshingSelectionBox {
public:
    TarnLists::ListOfClothingItems item;

    static void Reflect(platform::Reflection<ItemBox>& r);

protected:
    std::string ProblemOfTheThing() const override;
    bool IsInInventory() const override;
    bool IsChosen() const override;
};
