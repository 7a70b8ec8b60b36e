#include <gtest/gtest.h>

#include "catalogues/options_of_powers.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "support/saved_data_test.h"

namespace {

using platform::Log;
using TarnEnumerations::PowersEnum;

class OptionsOfPowersTest : public testing_support::SavedDataTest {};

TEST_F(OptionsOfPowersTest, AllZerosOnConstruction) {
    const OptionsOfPowers options;
    for (int power = 0; power < 7; ++power) {
        EXPECT_EQ(options.defaultTimeForPower.ForPower(static_cast<PowersEnum>(power)), 0.0f);
        EXPECT_EQ(options.defaultQuantityForPower.ForPower(static_cast<PowersEnum>(power)), 0);
    }
}

TEST_F(OptionsOfPowersTest, EachPowerReadsItsOwnFieldNotTheFieldAtItsNumber) {
    // Fields in declaration order hold 1..7 seconds and 10..70 charges.
    WriteData("Data/OptionsOfPowers.json", R"({
        "defaultTimeForPower": {"coinMagnet": 1, "protectorShield": 2, "coinsDuplicator": 3, "powerToFly": 4,
                                "trapsConverter": 5, "killerShield": 6, "jetpack": 7},
        "defaultQuantityForPower": {"coinMagnet": 10, "protectorShield": 20, "coinsDuplicator": 30, "powerToFly": 40,
                                    "trapsConverter": 50, "killerShield": 60, "jetpack": 70}})");
    const OptionsOfPowers& options = OptionsOfPowers::instance();
    const std::pair<PowersEnum, float> expected[] = {
        {PowersEnum::FlyingPower, 4},  {PowersEnum::ObjectMagnet, 1}, {PowersEnum::ScoreDuplicator, 3}, {PowersEnum::ProtectorShield, 2},
        {PowersEnum::TrapsConverter, 5}, {PowersEnum::KillerShield, 6}, {PowersEnum::Jetpack, 7},
    };
    for (const auto& [power, seconds] : expected) {
        EXPECT_EQ(options.defaultTimeForPower.ForPower(power), seconds) << static_cast<int>(power);
        // The two tables are filled in step, so TrapsConverter with 5 seconds must have 50
        // charges; a lookup that mixed up fields would break the pair.
        EXPECT_EQ(options.defaultQuantityForPower.ForPower(power), static_cast<int>(seconds * 10)) << static_cast<int>(power);
    }
    // The valid numbers run from 0 to 6, so 7 and -1 lie just outside on either side; both read as
    // zero.
    EXPECT_EQ(options.defaultTimeForPower.ForPower(static_cast<PowersEnum>(7)), 0.0f);
    EXPECT_EQ(options.defaultQuantityForPower.ForPower(static_cast<PowersEnum>(-1)), 0);

    WriteData("Data/OptionsOfPowers.json", "{}");
    // Emptying the file after the first read changes nothing: the same object comes back and
    // jetpack still lasts 7 seconds.
    EXPECT_EQ(&OptionsOfPowers::instance(), &options);
    EXPECT_EQ(OptionsOfPowers::instance().defaultTimeForPower.jetpack, 7.0f);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(OptionsOfPowersTest, AMissingCatalogueIsOneErrorAndZeros) {
    EXPECT_EQ(OptionsOfPowers::instance().defaultTimeForPower.jetpack, 0.0f);
    // The second call must not try the file again, or the log would hold two errors.
    OptionsOfPowers::instance();
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("Data/OptionsOfPowers.json: cannot be read"));
}

TEST_F(OptionsOfPowersTest, TheDemoGivesEveryPowerADuration) {
    platform::DataFolder::SetRoot(testing_support::ShippedDataFolder());
    for (int power = 0; power < 7; ++power) EXPECT_GT(OptionsOfPowers::instance().defaultTimeForPower.ForPower(static_cast<PowersEnum>(power)), 0.0f);
    EXPECT_TRUE(Log::lines().empty());
}

} // namespace
