#include "persistence/clothing_inventory.h"

#include <string>

#include "catalogues/clothing_factory.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace TarnSavedData {

using platform::KeyValueStore;

namespace {

std::string ownedKey(int itemID) { return "ClothingItem-" + std::to_string(itemID); }
std::string placedKey(int category) { return "ItemPlaced-" + std::to_string(category); }

} // namespace

void ClothingInventory::SetItemToInventory(int itemID) { KeyValueStore::SetInt(ownedKey(itemID), 1); }

bool ClothingInventory::IsItemInInventory(int itemID) { return KeyValueStore::HasKey(ownedKey(itemID)); }

void ClothingInventory::PutItem(int itemID) {
    const auto& items = ClothingFactory::instance().items;
    if (itemID < 0 || static_cast<size_t>(itemID) >= items.size()) {
        platform::Log::Error("Clothing: there is no item " + std::to_string(itemID) + " in the clothing catalogue (" + std::to_string(items.size()) +
                             " items); nothing is put on");
        return;
    }
    // Item 7 of category 2 is stored as the value 7 under ItemPlaced-2.
    KeyValueStore::SetInt(placedKey(items[static_cast<size_t>(itemID)].category), itemID);
}

// Item 0 is also a valid catalogue index, so a result of 0 can mean either that item or an empty
// category.
int ClothingInventory::GetItemPlacedInCategory(int category) { return KeyValueStore::GetInt(placedKey(category), 0); }

} // namespace TarnSavedData
