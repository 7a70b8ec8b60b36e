#include "shop/clothing_item_instantiator.h"

#include "catalogues/clothing_factory.h"
#include "persistence/clothing_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

void ClothingItemInstantiator::Reflect(platform::Reflection<ClothingItemInstantiator>& r) {
    PLATFORM_FIELD(r, categoryOfObject);
}

void ClothingItemInstantiator::RefreshClothing() {
    // Comes before the checks, so an invalid number cannot leave the old item on.
    TakeOffEverything();
    const ClothingFactory& catalogue = ClothingFactory::instance();
    const int category = categoryOfObject.Index;
    if (category < 0 || static_cast<size_t>(category) >= catalogue.itemCategories.size()) {
        platform::Log::Error("'" + gameObject().name + "' dresses clothing category " + std::to_string(category) +
                             ", which is not in the clothing catalogue: it stays bare");
        return;
    }
    const int worn = TarnSavedData::ClothingInventory::GetItemPlacedInCategory(category);
    if (worn < 0 || static_cast<size_t>(worn) >= catalogue.items.size()) {
        platform::Log::Error("'" + gameObject().name + "': the stored item " + std::to_string(worn) + " of clothing category " + std::to_string(category) +
                             " is not in the clothing catalogue: it stays bare");
        return;
    }
    const platform::GameObject* original = catalogue.items[static_cast<size_t>(worn)].gameObjectOfItem.Resolve();
    // An item whose template resolves to nothing leaves the part bare, with no error logged here.
    if (!original) return;
    // The last argument makes the copy a child of this body part, which is how the next
    // TakeOffEverything finds it.
    platform::Engine::current().Instantiate(*original, transform().position(), original->transform().rotation() * transform().rotation(), &transform());
}

void ClothingItemInstantiator::TakeOffEverything() {
    const platform::Transform& body = transform();
    // Makes no difference between worn items and other children, so an object parented here for
    // another purpose is removed too.
    for (int i = 0; i < body.childCount(); ++i) platform::Engine::current().Destroy(body.GetChild(i)->gameObject());
}
