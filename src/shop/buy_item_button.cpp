#include "shop/buy_item_button.h"

#include "catalogues/clothing_factory.h"
#include "persistence/clothing_inventory.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

void BuyItemButton::Reflect(platform::Reflection<BuyItemButton>& r) {
    ReflectPrice(r);
    PLATFORM_FIELD(r, buttonText);
    PLATFORM_FIELD(r, itemToBuy);
    ReflectDialog(r);
}

bool BuyItemButton::GoodsExist() const {
    const int count = static_cast<int>(ClothingFactory::instance().items.size());
    // With 5 items, 0 to 4 pass, and 5 is refused before any score is taken.
    if (itemToBuy.Index >= 0 && itemToBuy.Index < count) return true;
    platform::Log::Error("'" + gameObject().name + "' offers clothing item " + std::to_string(itemToBuy.Index) + ", which is not in the catalogue: nothing is bought");
    return false;
}

void BuyItemButton::Grant() { TarnSavedData::ClothingInventory::SetItemToInventory(itemToBuy.Index); }
