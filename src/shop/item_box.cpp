#include "shop/item_box.h"

#include "catalogues/clothing_factory.h"
#include "persistence/clothing_inventory.h"
#include "platform/core/registry.h"

using TarnSavedData::ClothingInventory;

void ItemBox::Reflect(platform::Reflection<ItemBox>& r) {
    PLATFORM_FIELD(r, startUnlocked);
    PLATFORM_FIELD(r, item);
    ReflectStateObjects(r);
}

std::string ItemBox::ProblemOfTheThing() const {
    const int count = static_cast<int>(ClothingFactory::instance().items.size());
    if (item.Index >= 0 && item.Index < count) return {};
    return "clothing item " + std::to_string(item.Index) + " is not in the clothing catalogue";
}

bool ItemBox::IsInInventory() const { return ClothingInventory::IsItemInInventory(item.Index); }

bool ItemBox::IsChosen() const {
    // Indexes without a range check: RefreshSelection asks for the state only after
    // ProblemOfTheThing has returned empty text.
    const int category = ClothingFactory::instance().items[static_cast<size_t>(item.Index)].category;
    return ClothingInventory::GetItemPlacedInCategory(category) == item.Index;
}
