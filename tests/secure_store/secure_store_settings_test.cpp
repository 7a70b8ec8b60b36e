/*
 * Checks how the store's keys and checksum numbers are taken from the "secureStore" section of the
 * game settings. FromDocument receives the parsed JSON and a file name that appears in its
 * messages; a field it refuses keeps its default and adds one error naming file and field.
 * Expected values come from a default-constructed SecureStoreSettings, so the tests need no change
 * when a default does. The last test runs the same reading on the shipped settings file.
 */
#include <gtest/gtest.h>

#include "platform/assets/assets.h"
#include "platform/assets/game_settings.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "secure_store/secure_store_settings.h"
#include "support/scratch_data_folder.h"

namespace {

using platform::Json;
using platform::Log;

class SecureStoreSettingsTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so it is emptied here for the counts below to start
    // at zero; the destructor turns the echo on again for later tests.
    SecureStoreSettingsTest() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~SecureStoreSettingsTest() override { Log::SetEcho(true); }
};

TEST_F(SecureStoreSettingsTest, ReadsTheSectionAndKeepsDefaultsForWhatIsLeftOut) {
    const auto settings = SecureStoreSettings::FromDocument(
        Json::parse(R"({"firstScene": "Demo", "secureStore": {"cryptoKey": "0badc0", "hashSeed": 4294967295}})"), "game.json");
    EXPECT_EQ(settings.cryptoKey, "0badc0");
    // The largest 32-bit unsigned number, which would not survive a detour through a signed int.
    EXPECT_EQ(settings.hashSeed, 4294967295u);
    const SecureStoreSettings defaults;
    EXPECT_EQ(settings.defaultKey, defaults.defaultKey);
    EXPECT_EQ(settings.checksumKeyXor, defaults.checksumKeyXor);
    EXPECT_EQ(settings.checksumModulus, defaults.checksumModulus);
    EXPECT_TRUE(Log::lines().empty());

    const auto absent = SecureStoreSettings::FromDocument(Json::parse(R"({"firstScene": "Demo"})"), "game.json");
    EXPECT_EQ(absent.cryptoKey, defaults.cryptoKey);
}

TEST_F(SecureStoreSettingsTest, BadFieldsAreNamedButTheirValuesNeverLogged) {
    // One fault for each field: an empty text, a number in place of a text, a negative seed, a
    // text in place of a number, and a modulus of zero, which nothing can be divided by. The sixth
    // error is for "cryptokey", since names are matched with their case.
    const auto settings = SecureStoreSettings::FromDocument(Json::parse(R"({"secureStore": {
        "cryptoKey": "", "defaultKey": 1234, "hashSeed": -5, "checksumKeyXor": "s3cr3t-xor", "checksumModulus": 0, "cryptokey": "typo"}})"),
                                                            "data/settings/game.json");
    const SecureStoreSettings defaults;
    EXPECT_EQ(settings.cryptoKey, defaults.cryptoKey);
    EXPECT_EQ(settings.defaultKey, defaults.defaultKey);
    EXPECT_EQ(settings.hashSeed, defaults.hashSeed);
    EXPECT_EQ(settings.checksumKeyXor, defaults.checksumKeyXor);
    EXPECT_EQ(settings.checksumModulus, defaults.checksumModulus);

    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 6u);
    // The closing quote is part of each pattern, so the logged name must end there and a longer
    // field name cannot match.
    for (const char* field : {"secureStore.cryptoKey'", "secureStore.defaultKey'", "secureStore.hashSeed'", "secureStore.checksumKeyXor'",
                              "secureStore.checksumModulus'", "secureStore.cryptokey': unknown field"})
        EXPECT_TRUE(Log::Contains(std::string("data/settings/game.json, field '") + field)) << field;
    // These are the refused values themselves. They may be real keys with a typing slip, so the
    // messages must not repeat them.
    for (const char* secret : {"1234", "-5", "s3cr3t", "typo"}) EXPECT_FALSE(Log::Contains(secret)) << secret;
}

TEST_F(SecureStoreSettingsTest, KeysOutsideTheirDocumentedFormAreRefused) {
    struct Case {
        const char* field;
        const char* value;
        const char* expected;
    };
    // Each value misses the form by a single point: upper case, one character too few or too many,
    // or one character outside the permitted set.
    const Case cases[] = {
        {"cryptoKey", "5B9E2D", "six lower-case hexadecimal characters"}, {"cryptoKey", "5b9e2", "six lower-case hexadecimal characters"},
        {"cryptoKey", "5b9e2dd", "six lower-case hexadecimal characters"}, {"cryptoKey", "5b9e2g", "six lower-case hexadecimal characters"},
        {"defaultKey", "738", "four digits"}, {"defaultKey", "73845", "four digits"}, {"defaultKey", "73a4", "four digits"},
    };
    const SecureStoreSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        // Emptied for each case, as exactly one error is expected from every document.
        Log::Clear();
        Json document;
        document["secureStore"][c.field] = c.value;
        const auto settings = SecureStoreSettings::FromDocument(document, "game.json");
        EXPECT_EQ(settings.cryptoKey, defaults.cryptoKey);
        EXPECT_EQ(settings.defaultKey, defaults.defaultKey);
        ASSERT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(Log::Contains(std::string("game.json, field 'secureStore.") + c.field + "': expected " + c.expected + "; the default is kept"));
        EXPECT_FALSE(Log::Contains(c.value));
    }
}

TEST_F(SecureStoreSettingsTest, TheGameSettingsFileIsComplete) {
    platform::DataFolder::SetRoot(testing_support::ShippedDataFolder());
    // The cache is cleared after the root changes, so that a settings document loaded earlier in
    // the process is not used in place of the shipped one.
    platform::Assets::ClearCache();
    const auto settings = SecureStoreSettings::FromGameSettings();
    EXPECT_TRUE(platform::GameSettings::Load().secureStore.json.is_object());
    // Defaults replace bad fields and would pass the form checks below, so the empty log is what
    // shows that no field was refused.
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(settings.cryptoKey.size(), 6u);
    EXPECT_EQ(settings.cryptoKey.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(settings.defaultKey.size(), 4u);
    EXPECT_EQ(settings.defaultKey.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_GT(settings.checksumModulus, 0);
}

} // namespace
