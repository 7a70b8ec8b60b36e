#include "shop/select_item_button.h"

#include "persistence/clothing_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "shop/clothing_item_instantiator.h"

void SelectItemButton::Reflect(platform::Reflection<SelectItemButton>& r) {
    PLATFORM_FIELD(r, itemToSelect);
}

void SelectItemButton::Start() {
    quantityOfScripts = SelectComponentsTakingClicks();
    instantiators.clear();
    for (ClothingItemInstantiator* instantiator : platform::FindObjectsOfType<ClothingItemInstantiator>(true)) instantiators.emplace_back(instantiator);
}

// The count is this object's alone, and it starts again once it reaches the total or passes it
// (a component switched off since the last click no longer counts), so no click can leave it
// stuck short of the total.
void SelectItemButton::OnPointerClick(const platform::PointerEventData&) {
    TarnSavedData::ClothingInventory::PutItem(itemToSelect.Index);
    quantityOfScripts = SelectComponentsTakingClicks();
    SelectItemButton& counter = Counter();
    if (++counter.m_handled < quantityOfScripts) return;
    counter.m_handled = 0;
    for (const auto& instantiator : instantiators)
        if (ClothingItemInstantiator* alive = instantiator.get()) alive->RefreshClothing();
}

int SelectItemButton::SelectComponentsTakingClicks() const {
    int count = 0;
    for (const SelectItemButton* select : gameObject().GetComponents<SelectItemButton>()) count += select->enabled() ? 1 : 0;
    return count;
}

SelectItemButton& SelectItemButton::Counter() { return *gameObject().GetComponent<SelectItemButton>(); }
