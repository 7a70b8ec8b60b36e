/*
 * Checks how the device identifier is created, stored and found again, and how the platform kind
 * is reported, simulated and read from JSON. The identifier tests first point KeyValueStore at a
 * temporary folder or at memory, then ask Device for the identifier and, where there is a folder,
 * compare it with the file inside. The store's location and the simulated platform are static
 * state shared by all tests in the process, so the fixture puts both back when a test ends.
 */
#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/store/key_value_store.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;

class DeviceTest : public testing_support::EngineTest {
protected:
    // The test's own TempFolder objects are gone by now, so the store must not stay pointed at one
    // of them. This also runs when an ASSERT ends a test early.
    ~DeviceTest() override {
        KeyValueStore::UseMemoryOnly();
        Device::SimulatePlatform(std::nullopt);
    }

    // Reads the first line without its newline. A file that cannot be opened gives an empty
    // string, so the comparison with an identifier fails instead of throwing.
    std::string IdentifierFileOf(const testing_support::TempFolder& saves) {
        std::ifstream file(saves / std::string(Device::identifierFileName));
        std::string text;
        std::getline(file, text);
        return text;
    }
};

// Uppercase digits, dashes or a stray newline fail this check.
bool looksLikeAnIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceTest, TheIdentifierIsMadeOnceAndFoundAgainOnLaterRuns) {
    testing_support::TempFolder first;
    testing_support::TempFolder second;
    ASSERT_TRUE(KeyValueStore::Open(first.path()));
    const std::string identifier = Device::uniqueIdentifier();
    EXPECT_TRUE(looksLikeAnIdentifier(identifier)) << identifier;
    EXPECT_EQ(IdentifierFileOf(first), identifier);
    struct stat status {};
    ASSERT_EQ(::stat((first / std::string(Device::identifierFileName)).c_str(), &status), 0);
    // The mask drops the file type and keeps the permission bits: 0600 is read and write for the
    // owner and nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    ASSERT_TRUE(KeyValueStore::Open(second.path()));
    EXPECT_NE(Device::uniqueIdentifier(), identifier) << "another save folder is another device";
    // Returning to the first folder catches an identifier that was merely remembered from the
    // second.
    ASSERT_TRUE(KeyValueStore::Open(first.path()));
    EXPECT_EQ(Device::uniqueIdentifier(), identifier);
    KeyValueStore::DeleteAll();
    KeyValueStore::Save();
    EXPECT_EQ(Device::uniqueIdentifier(), identifier) << "deleting every saved value keeps the device";
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(DeviceTest, AFileThatHoldsNoIdentifierIsReplacedWithAWarning) {
    testing_support::TempFolder saves;
    std::ofstream(saves / std::string(Device::identifierFileName)) << "not an identifier\n";
    ASSERT_TRUE(KeyValueStore::Open(saves.path()));
    const std::string identifier = Device::uniqueIdentifier();
    EXPECT_TRUE(looksLikeAnIdentifier(identifier));
    EXPECT_EQ(IdentifierFileOf(saves), identifier);
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), 1u);
}

TEST_F(DeviceTest, WithoutASaveFolderTheIdentifierLastsForTheRun) {
    KeyValueStore::UseMemoryOnly();
    const std::string identifier = Device::uniqueIdentifier();
    EXPECT_TRUE(looksLikeAnIdentifier(identifier));
    EXPECT_EQ(Device::uniqueIdentifier(), identifier);
}

TEST_F(DeviceTest, ThePlatformKindIsTheBuildsUnlessSimulated) {
    EXPECT_EQ(Device::platformKind(), PlatformKind::Linux);
    EXPECT_FALSE(IsMobile(Device::platformKind()));
    Device::SimulatePlatform(PlatformKind::Android);
    EXPECT_EQ(Device::platformKind(), PlatformKind::Android);
    EXPECT_TRUE(IsMobile(Device::platformKind()));
    Device::SimulatePlatform(std::nullopt);
    EXPECT_EQ(Device::platformKind(), PlatformKind::Linux);
}

TEST_F(DeviceTest, DesignerDataNamesPlatformKindsByTheirNames) {
    const std::vector<PlatformKind> all = {PlatformKind::Linux, PlatformKind::Windows, PlatformKind::MacOS, PlatformKind::Android, PlatformKind::IOS, PlatformKind::Web};
    std::vector<PlatformKind> read;
    ReadContext context;
    ReadField(Json::parse(R"(["Linux", "Windows", "MacOS", "Android", "IOS", "Web"])"), read, context);
    ASSERT_FALSE(context.failed()) << context.error();
    EXPECT_EQ(read, all);
    for (const PlatformKind kind : all) {
        PlatformKind back = PlatformKind::Web;
        ReadField(Json(std::string(NameOf(kind))), back, context);
        EXPECT_EQ(back, kind) << NameOf(kind);
    }
    // Starts as a valid kind, so the refusal has to show in the context and not in the value.
    PlatformKind unknown = PlatformKind::Linux;
    ReadField(Json("Phone"), unknown, context);
    EXPECT_TRUE(context.failed());
}

} // namespace
