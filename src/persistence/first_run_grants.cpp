#include "persistence/first_run_grants.h"

#include "persistence/clothing_inventory.h"
#include "platform/store/key_value_store.h"
#include "shop/clothing_factory.h"

namespace TarnSavedData {

using platform::KeyValueStore;

namespace {

constexpr const char* outfitFlag = "WasInitializedDefaultItems";

} // namespace

void PutOnDefaultOutfitOnFirstRun(const ClothingFactory& catalogue) {
    if (KeyValueStore::GetInt(outfitFlag, 0) != 0) return;
    for (size_t category = 0; category < catalogue.itemCategories.size(); ++category) {
        for (size_t item = 0; item < catalogue.items.size(); ++item) {
            if (catalogue.items[item].category != static_cast<int>(category)) continue;
            ClothingInventory::PutItem(static_cast<int>(item));
            break;
        }
    }
    KeyValueStore::SetInt(outfitFlag, 1);
}

} // namespace TarnSavedData
