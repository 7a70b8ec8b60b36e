#include "shop/clothing_factory.h"

#include "persistence/first_run_grants.h"
#include "platform/assets/data_asset.h"

const ClothingFactory& ClothingFactory::instance() {
    if (!reference) {
        platform::DataAsset<ClothingFactory> asset("Data/ClothingFactory");
        reference = asset.Get();
        if (asset.loaded()) TarnSavedData::PutOnDefaultOutfitOnFirstRun(*reference);
    }
    return *reference;
}

std::vector<std::string> ClothingFactory::ConfigurationProblems() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].category >= 0 && static_cast<size_t>(items[i].category) < itemCategories.size()) continue;
        // With 3 categories, an item of category 3 is reported as outside 0 to 2.
        problems.push_back("field 'items[" + std::to_string(i) + "].category': " + std::to_string(items[i].category) +
                           " is not a category number (0 to " + std::to_string(static_cast<int>(itemCategories.size()) - 1) + ")");
    }
    return problems;
}
