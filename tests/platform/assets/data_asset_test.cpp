/*
 * Checks typed data assets from file to record, along with the template references, enum names and
 * log they rely on. A DataAsset reads its file at the first Get, keeps the outcome for its own
 * lifetime and then tells its listeners, but only if the load worked. Any failure gives one error
 * and a record of defaults. Tests write their files into scratch folders first and read the
 * results back from the record and the shared Log.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/data_asset.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template_reference.h"
#include "support/engine_test.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;
using testing_support::ScratchDataFolder;

// Light is 0 and Dark is 1, which is where the "0 to 1" in the enum error below comes from.
PLATFORM_ENUM(Shade, Light, Dark);

struct Sample {
    // The defaults 3 and "none" are what the tests look for to see that a field was left out or a
    // load failed.
    int count = 3;
    std::string title = "none";
    Shade shade = Shade::Light;
    std::vector<TemplateReference> templates;

    static void Reflect(Reflection<Sample>& r) {
        PLATFORM_FIELD(r, count);
        PLATFORM_FIELD(r, title);
        PLATFORM_FIELD(r, shade);
        PLATFORM_FIELD(r, templates);
    }
};

/// Complains when `count` is negative.
struct CheckedSample {
    int count = 0;

    static void Reflect(Reflection<CheckedSample>& r) { PLATFORM_FIELD(r, count); }
    // Each text starts with the field and leaves out the file, which is put in front when the
    // warning is logged: "Checked.json, field 'count': -2 is negative".
    std::vector<std::string> ConfigurationProblems() const {
        if (count >= 0) return {};
        return {"field 'count': " + std::to_string(count) + " is negative"};
    }
};

class DataAssetTest : public testing_support::EngineTest {
protected:
    ScratchDataFolder folder;
};

TEST_F(DataAssetTest, ReadsListedFieldsAndKeepsDefaultsOfMissingOnes) {
    // The list shows four ways to write a reference: a bare name, an object with a "template"
    // field, null and an empty string. The last two give empty references that keep their places,
    // so four entries stay four. The file leaves out count, which is no error.
    folder.Write("Data/Sample.json", R"({"title": "Forest", "shade": "Dark", "templates": ["Coin", {"template": "Gem"}, null, ""]})");
    const Sample sample = Assets::LoadData<Sample>("Data/Sample");
    EXPECT_EQ(Log::count(), 0u);
    EXPECT_EQ(sample.count, 3);
    EXPECT_EQ(sample.title, "Forest");
    EXPECT_EQ(sample.shade, Shade::Dark);
    ASSERT_EQ(sample.templates.size(), 4u);
    EXPECT_EQ(sample.templates[0].name, "Coin");
    EXPECT_EQ(sample.templates[1].name, "Gem");
    EXPECT_TRUE(sample.templates[2].empty());
    EXPECT_TRUE(sample.templates[3].empty());
}

TEST_F(DataAssetTest, BadFileGivesOneErrorNamingFileAndFieldAndAnEmptyAsset) {
    struct Case {
        const char* what;
        // No value means that no file is written at all, which differs from a file with empty
        // text.
        std::optional<std::string> text;
        const char* error;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "Sample.json: cannot be read"},
        {"syntax", "{\"count\": 1,\n}", "Sample.json: syntax error at line 2, column 1"},
        {"number beyond a double", "{\"title\": \"x\",\n \"count\": 1e999}", "Sample.json: number out of range at line 2, column "},
        {"nesting past the limit", "{\"templates\": " + std::string(300, '[') + std::string(300, ']') + "}",
         "Sample.json: lists and objects nested deeper than 256 levels"},
        {"whole number past its type", R"({"count": 4294967297})", "field 'count': expected a whole number from -2147483648 to 2147483647"},
        {"whole number beyond 64 bits", R"({"count": 1e300})", "field 'count': expected a whole number, got 1e+300"},
        {"not an object", "[1]", "Sample.json: expected an object with fields, got [1]"},
        {"unknown field", R"({"cuont": 1})", "Sample.json, field 'cuont': unknown field"},
        {"wrong type", R"({"count": "many"})", "Sample.json, field 'count': expected a whole number, got \"many\""},
        {"enum name", R"({"shade": "Grey"})", "Sample.json, field 'shade': unknown value \"Grey\" (one of: Light, Dark)"},
        {"enum number", R"({"shade": 2})", "Sample.json, field 'shade': value 2 names nothing (0 to 1: Light, Dark)"},
        {"negative enum number", R"({"shade": -1})", "field 'shade': value -1 names nothing"},
        {"template", R"({"templates": ["Coin", 4]})", "field 'templates[1]': expected a template name, {\"template\": name} or null, got 4"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's file from answering for the next, which
        // matters most for the case without a file.
        ScratchDataFolder scratch;
        if (c.text) scratch.Write("Data/Sample.json", *c.text);
        Log::Clear();
        // The holder must be new too, since it keeps its first outcome for life.
        DataAsset<Sample> asset("Data/Sample");
        // In the 1e999 case a good title "x" comes before the bad number, and "none" is still
        // expected: nothing from a failed file is applied.
        EXPECT_EQ(asset.Get().title, "none") << c.what << ": a failed load leaves the defaults";
        EXPECT_FALSE(asset.loaded()) << c.what;
        // Asserts so that the next line has a last log line to read.
        ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u) << c.what;
        EXPECT_NE(Log::lines().back().text.find(c.error), std::string::npos) << c.what << ": " << Log::lines().back().text;
    }
}

TEST_F(DataAssetTest, MissingAssetIsOneErrorAndAnEmptyAssetThatIsNotReadAgain) {
    DataAsset<Sample> asset("Data/Sample");
    EXPECT_EQ(asset.Get().count, 3);
    // The file turns up after the first Get has failed; the second must still give 3, not 9.
    folder.Write("Data/Sample.json", R"({"count": 9})");
    EXPECT_EQ(asset.Get().count, 3) << "kept for the life of the holder";
    EXPECT_FALSE(asset.loaded());
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("Sample.json: cannot be read"));
}

TEST_F(DataAssetTest, LoadListenersRunOnceAfterTheFirstSuccessfulLoad) {
    folder.Write("Data/Sample.json", R"({"count": 7})");
    DataAsset<Sample> asset("Data/Sample");
    // Collects what both listeners hear; the second multiplies by ten, so 7 comes from the first
    // and 70 from the late one.
    std::vector<int> seen;
    asset.WhenLoaded([&](const Sample& sample) { seen.push_back(sample.count); });
    EXPECT_TRUE(seen.empty()) << "nothing before the first use";
    asset.Get();
    asset.Get();
    EXPECT_EQ(seen, std::vector<int>{7});
    asset.WhenLoaded([&](const Sample& sample) { seen.push_back(sample.count * 10); });
    EXPECT_EQ(seen, (std::vector<int>{7, 70})) << "a late listener runs at once";

    DataAsset<Sample> missing("Data/Missing");
    bool called = false;
    missing.WhenLoaded([&](const Sample&) { called = true; });
    missing.Get();
    // One listener was added before the failed load and this one after it; neither may run.
    missing.WhenLoaded([&](const Sample&) { called = true; });
    EXPECT_FALSE(called) << "a file that could not be read was never loaded";
}

TEST_F(DataAssetTest, SelfCheckingAssetWarnsOfEachProblemNamingTheFile) {
    folder.Write("Data/Checked.json", R"({"count": -2})");
    DataAsset<CheckedSample> asset("Data/Checked");
    EXPECT_EQ(asset.Get().count, -2) << "problems do not stop the load";
    EXPECT_TRUE(asset.loaded());
    ASSERT_EQ(Log::CountOf(LogLevel::Warning), 1u);
    EXPECT_NE(Log::lines().back().text.find("Checked.json, field 'count': -2 is negative"), std::string::npos);
}

TEST_F(DataAssetTest, TemplateReferenceResolvesThroughTheRunningEngine) {
    ScratchDataFolder fixtures;
    // Written before the first Resolve, which finds the template by its bare name, without folder
    // or extension.
    fixtures.Write("templates/Gem.json", R"({"objects": [{"name": "Gem"}]})");
    const TemplateReference gem{"Gem"};
    const GameObject* original = gem.Resolve();
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->name, "Gem");
    EXPECT_EQ(TemplateReference{}.Resolve(), nullptr);
    EXPECT_EQ(Log::count(), 0u) << "an empty reference is no error";

    const TemplateReference lost{"Lost"};
    EXPECT_EQ(lost.Resolve(), nullptr);
    // The second attempt fails like the first but adds no line to the log.
    EXPECT_EQ(lost.Resolve(), nullptr);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u) << "reported once";
    EXPECT_TRUE(Log::Contains("template 'Lost' not found"));
}

TEST(EnumNameTest, NamesValuesAndAnswersEmptyOutsideTheNames) {
    EXPECT_EQ(EnumName(Shade::Dark), "Dark");
    EXPECT_EQ(EnumName(static_cast<Shade>(5)), "");
}

TEST(LogTest, ErrorOnceWritesEachTextOnceUntilCleared) {
    // A plain TEST has no fixture to prepare the log, so this one turns echo off and empties the
    // log itself, then turns echo back on at the end.
    Log::SetEcho(false);
    Log::Clear();
    Log::ErrorOnce("bad number 3");
    Log::ErrorOnce("bad number 3");
    Log::ErrorOnce("bad number 4");
    // Three calls, two distinct texts: one changed digit makes a message new.
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 2u);
    // Clearing also forgets which texts were written; otherwise the next call would be dropped and
    // the count would be 0.
    Log::Clear();
    Log::ErrorOnce("bad number 3");
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    Log::SetEcho(true);
}

} // namespace
