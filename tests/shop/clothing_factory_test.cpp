#include <gtest/gtest.h>

#include "catalogues/clothing_factory.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "shop/clothing_lists.h"
#include "support/saved_data_test.h"

namespace {

using platform::Log;

class ClothingFactoryTest : public testing_support::SavedDataTest {};

TEST_F(ClothingFactoryTest, ConstructionDefaultsAndItemFieldsInOrder) {
    const ClothingFactory empty;
    EXPECT_TRUE(empty.itemCategories.empty());
    EXPECT_TRUE(empty.items.empty());
    const ClothingItem hat(1, "Hat", {"HatTemplate"});
    EXPECT_EQ(hat.category, 1);
    EXPECT_EQ(hat.name, "Hat");
    EXPECT_EQ(hat.gameObjectOfItem.name, "HatTemplate");
    EXPECT_TRUE(ClothingItem().gameObjectOfItem.empty());
}

TEST_F(ClothingFactoryTest, TwoReadsLoadTheAssetOnce) {
    WriteData("Data/ClothingFactory.json", R"({"itemCategories": ["Head"], "items": [{"category": 0, "name": "Hat", "gameObjectOfItem": "Hat"}]})");
    const ClothingFactory& first = ClothingFactory::instance();
    // Rewriting the file between the two reads makes a second load visible: it would leave no
    // items instead of one.
    WriteData("Data/ClothingFactory.json", R"({"itemCategories": [], "items": []})");
    const ClothingFactory& second = ClothingFactory::instance();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.items.size(), 1u);
    EXPECT_EQ(second.items[0].gameObjectOfItem.name, "Hat");
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ClothingFactoryTest, ItemsOutsideTheCategoriesAreReported) {
    // Two categories allow the numbers 0 and 1, so items[0] passes and items[1] with 2 gives the
    // one warning. The bad item still stays in the list.
    WriteData("Data/ClothingFactory.json", R"({"itemCategories": ["Head", "Body"], "items": [{"category": 1}, {"category": 2}]})");
    EXPECT_EQ(ClothingFactory::instance().items.size(), 2u);
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains("ClothingFactory.json, field 'items[1].category': 2 is not a category number (0 to 1)"));
}

TEST_F(ClothingFactoryTest, TheDemoHasItemsInTwoCategories) {
    // The root has to change before instance() reads the catalogue, or the load would look in the
    // test's own folder.
    platform::DataFolder::SetRoot(testing_support::ShippedDataFolder());
    const ClothingFactory& catalogue = ClothingFactory::instance();
    EXPECT_EQ(catalogue.itemCategories.size(), 2u);
    EXPECT_GE(catalogue.items.size(), 4u);
    EXPECT_TRUE(Log::lines().empty());
}

} // namespace
