#include "catalogues/clothing_factory.h"

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/registry.h"

std::vector<std::string> ClothingFactory::ConfigurationProblems() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].category >= 0 && static_cast<size_t>(items[i].category) < itemCategories.size()) continue;
        problems.push_back("field 'items[" + std::to_string(i) + "].category': " + std::to_string(items[i].category) +
                           " is not a category number (0 to " + std::to_string(static_cast<int>(itemCategories.size()) - 1) + ")");
    }
    return problems;
}

template class platform::Catalogue<ClothingFactory>;

void ClothingItem::Reflect(platform::Reflection<ClothingItem>& r) {
    PLATFORM_FIELD(r, category);
    PLATFORM_FIELD(r, name);
    PLATFORM_FIELD(r, gameObjectOfItem);
}

void ClothingFactory::Reflect(platform::Reflection<ClothingFactory>& r) {
    PLATFORM_FIELD(r, itemCategories);
    PLATFORM_FIELD(r, items);
}
