#pragma once

#include "platform/core/registry.h"

namespace TarnLists {

/// A clothing category picked by its number in the clothing catalogue.
struct ListOfClothingCategories {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfClothingCategories>& r) { PLATFORM_FIELD(r, Index); }
};

/// A clothing item picked by its number in the clothing catalogue.
struct ListOfClothingItems {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfClothingItems>& r) { PLATFORM_FIELD(r, Index); }
};

} // namespace TarnLists
