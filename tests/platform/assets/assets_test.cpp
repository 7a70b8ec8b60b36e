/*
 * Checks that JSON assets load by name, map onto reflected records and are kept afterwards.
 * LoadJson hands out a pointer to a kept document, and LoadData fills a record by way of that
 * record's Reflect function. The fixture empties the static cache on both sides of a test, because
 * a remembered document or failure would otherwise decide what the next test sees. Failures are
 * judged by what reaches the shared Log. The last test drives AssetCache alone, with a loader that
 * counts its calls.
 */
#include "platform/assets/asset_cache.h"

#include <nlohmann/json.hpp>
#include "platform/assets/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

struct Weapon {
    std::string name;
    // After a load, 0.5 and 10 are the marks of a field the file left out, so the values expected
    // from the file, 0.25 and 0, have to differ from them.
    float timeToNextShot = 0.5f;
    int bullets = 10;

    static void Reflect(Reflection<Weapon>& r) {
        PLATFORM_FIELD(r, name);
        PLATFORM_FIELD(r, timeToNextShot);
        PLATFORM_FIELD(r, bullets);
    }
};

struct ItemList {
    // Starts with an entry so that two things show: a failed load gives back "Default", and a good
    // one replaces the list instead of adding to it.
    std::vector<std::string> categories{"Default"};
    std::vector<Weapon> weapons;
    Handle<GameObject> effect;

    static void Reflect(Reflection<ItemList>& r) {
        PLATFORM_FIELD(r, categories);
        PLATFORM_FIELD(r, weapons);
        PLATFORM_FIELD(r, effect);
    }
};

class AssetsTest : public testing_support::EngineTest {
protected:
    AssetsTest() { Assets::ClearCache(); }
    ~AssetsTest() override { Assets::ClearCache(); }
};

TEST_F(AssetsTest, JsonIsParsedOnceAndKept) {
    const Json* first = Assets::LoadJson("assets/Catalogue");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["weapons"][0]["name"], "Pistol");
    // Compares addresses, not contents: the second call must return the very document the first
    // one parsed.
    EXPECT_EQ(Assets::LoadJson("assets/Catalogue"), first);
}

TEST_F(AssetsTest, DataIsMappedOntoTheRecordAndLeftOutFieldsKeepTheirDefaults) {
    const auto catalogue = Assets::LoadData<ItemList>("assets/Catalogue");
    EXPECT_EQ(catalogue.categories, (std::vector<std::string>{"Guns", "Swords"}));
    ASSERT_EQ(catalogue.weapons.size(), 2u);
    EXPECT_EQ(catalogue.weapons[0].timeToNextShot, 0.25f);
    EXPECT_EQ(catalogue.weapons[0].bullets, 10);
    EXPECT_EQ(catalogue.weapons[1].timeToNextShot, 0.5f);
    EXPECT_EQ(catalogue.weapons[1].bullets, 0);
    // Asserts, because the next line looks through the handle.
    ASSERT_TRUE(catalogue.effect);
    EXPECT_EQ(catalogue.effect->name, "Spark");
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(AssetsTest, AMissingAssetIsReportedOnceByFileAndGivesNothing) {
    EXPECT_EQ(Assets::LoadJson("assets/Missing"), nullptr);
    EXPECT_EQ(Assets::LoadJson("assets/Missing"), nullptr);
    const auto catalogue = Assets::LoadData<ItemList>("assets/Missing");
    EXPECT_TRUE(catalogue.weapons.empty());
    EXPECT_EQ(catalogue.categories, std::vector<std::string>{"Default"});
    // Three requests, one of them through LoadData, give one error: both ways in share the
    // remembered failure.
    ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("assets/Missing.json: cannot be read"));
}

TEST_F(AssetsTest, AFileThatIsNotJsonIsReportedWithItsLine) {
    EXPECT_EQ(Assets::LoadJson("assets/Broken"), nullptr);
    // Must hold before the next line, whose failure message reads the first log line.
    ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("assets/Broken.json: syntax error at line 3")) << Log::lines()[0].text;
}

TEST_F(AssetsTest, BadDataNamesTheFileAndTheFieldAndGivesADefaultRecord) {
    struct Case {
        const char* asset;
        const char* error;
    };
    const Case cases[] = {
        {"assets/WrongField", "assets/WrongField.json, field 'weapons[1].timeToNextShot': expected a number, got \"fast\""},
        {"assets/UnknownField", "assets/UnknownField.json, field 'weapons[0].colour': unknown field"},
        {"assets/SceneReference", "assets/SceneReference.json, field 'effect': \"Player/Gun\" names a scene object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // Emptied for each case, so that the count of one error below belongs to this asset alone.
        Log::Clear();
        const auto catalogue = Assets::LoadData<ItemList>(c.asset);
        // The record comes back whole or not at all: WrongField fails at the second weapon, yet
        // the first is not kept either.
        EXPECT_TRUE(catalogue.weapons.empty());
        EXPECT_FALSE(catalogue.effect);
        ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u);
        EXPECT_TRUE(Log::Contains(c.error)) << Log::lines()[0].text;
    }
}

TEST_F(AssetsTest, NamesThatLeaveTheDataFolderAreRefused) {
    // The second name goes down one folder and up two, so it ends outside although it begins
    // inside.
    for (const char* name : {"../secrets", "assets/../../outside", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        Log::Clear();
        EXPECT_EQ(Assets::LoadJson(name), nullptr);
        EXPECT_TRUE(Log::Contains("does not name a file inside the data folder"));
    }
}

TEST(AssetCacheTest, LoadsEachNameOnceAndRemembersFailures) {
    std::vector<std::string> loads;
    // A null result is how the loader reports failure; the cache has to remember it like a value.
    AssetCache<std::string> cache([&](std::string_view name) -> std::unique_ptr<std::string> {
        loads.emplace_back(name);
        if (name == "missing") return nullptr;
        return std::make_unique<std::string>("sprite " + std::string(name));
    });
    const std::string* hero = cache.Get("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(*hero, "sprite hero");
    EXPECT_EQ(cache.Get("hero"), hero);
    EXPECT_EQ(cache.Get("missing"), nullptr);
    EXPECT_EQ(cache.Get("missing"), nullptr);
    // Four requests reach the loader twice, once for each name.
    EXPECT_EQ(loads, (std::vector<std::string>{"hero", "missing"}));
    cache.Clear();
    cache.Get("hero");
    // Clear forgets "hero", so asking again makes the third load.
    EXPECT_EQ(loads.size(), 3u);
}

} // namespace
