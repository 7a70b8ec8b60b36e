#include "shop/clothing_factory.h"

#include "persistence/first_run_grants.h"
#include "platform/core/data_asset.h"

namespace {

constexpr const char* assetName = "Data/ClothingFactory";

} // namespace

const ClothingFactory& ClothingFactory::instance() {
    if (!reference) {
        reference.emplace();
        if (platform::LoadDataAsset(assetName, *reference)) {
            reference->ReportItemsWithoutCategory();
            TarnSavedData::PutOnDefaultOutfitOnFirstRun(*reference);
        }
    }
    return *reference;
}

void ClothingFactory::ReportItemsWithoutCategory() const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].category >= 0 && static_cast<size_t>(items[i].category) < itemCategories.size()) continue;
        platform::Log::Error(platform::DataFolder::Resolve(std::string(assetName) + ".json").string() + ", field 'items[" + std::to_string(i) +
                             "].category': " + std::to_string(items[i].category) + " is not a category number (0 to " +
                             std::to_string(static_cast<int>(itemCategories.size()) - 1) + ")");
    }
}
