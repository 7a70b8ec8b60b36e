#pragma once

#include "platform/core/reflection.h"

namespace TarnLists {

/// A clothing category picked by its number in the clothing catalogue.
struct ListOfClothingCategories {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfClothingCategories>& r);
};

/// A clothing item picked by its number in the clothing catalogue.
struct ListOfClothingItems {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfClothingItems>& r);
};

} // namespace TarnLists
