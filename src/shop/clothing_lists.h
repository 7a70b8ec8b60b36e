#pragma once

#include "platform/core/registry.h"

namespace TarnLists {

/// A clothing category picked by its number in the clothing catalogue.
struct ListOfClothingCategories {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfClothingCategories>& r) { r.Field("Index", &ListOfClothingCategories::Index); }
};

/// A clothing item picked by its number in the clothing catalogue.
struct ListOfClothingItems {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfClothingItems>& r) { r.Field("Index", &ListOfClothingItems::Index); }
};

} // namespace TarnLists
