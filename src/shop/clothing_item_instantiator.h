#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "shop/clothing_lists.h"

/// A body part of a character (a head, a neck): it wears the item put on in its clothing
/// category, as a copy of the item's template made its child.
class ClothingItemInstantiator : public platform::Behaviour {
public:
    TarnLists::ListOfClothingCategories categoryOfObject;

    static void Reflect(platform::Reflection<ClothingItemInstantiator>& r);

    void Start() override { RefreshClothing(); }

    /// Takes off what the body part wears and puts on the item worn in its category now. A
    /// category, or a stored item, outside the clothing catalogue is one error and leaves the
    /// body part bare.
    void RefreshClothing();

private:
    void TakeOffEverything();
};
