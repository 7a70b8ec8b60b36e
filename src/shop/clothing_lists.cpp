#include "shop/clothing_lists.h"

#include "platform/core/registry.h"

namespace TarnLists {

void ListOfClothingCategories::Reflect(platform::Reflection<ListOfClothingCategories>& r) {
    PLATFORM_FIELD(r, Index);
}

void ListOfClothingItems::Reflect(platform::Reflection<ListOfClothingItems>& r) {
    PLATFORM_FIELD(r, Index);
}

} // namespace TarnLists
