#include <string>

#include <gtest/gtest.h>

#include "catalogues/weapon_factory.h"
#include "core/player_states.h"
#include "platform/core/log.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using TarnEnumerations::PlayerStatesEnum;

/// The fixtures' weapon catalogue has four categories.
constexpr int fixtureCategories = 4;

class PlayerStatesTest : public testing_support::EngineTest {
protected:
    // The table is static and outlives a test, so it is rebuilt here rather than trusted to be
    // fresh.
    PlayerStatesTest() { PlayerStates::InicializeStates(); }
};

// These two numbers have no flag of their own. Reading them logs an error, which would spoil the
// check for an empty log, so the loop over all states skips them.
bool isPseudoState(int state) { return state == 26 || state == 34; }

TEST_F(PlayerStatesTest, FreshTableHoldsEveryFlagFalseAndOneEntryPerWeaponCategory) {
    // Dirties the table first, so the rebuild has something to undo. Category 9 lies beyond the
    // four in the catalogue, and the size checks below show that its entry is dropped, not just
    // set to false.
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::LevelStart, true);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerWinLevel, true);
    PlayerStates::SetAttackCategoryStateValue(1, true);
    PlayerStates::SetAttackCategoryStateValue(9, true);
    PlayerStates::SetStateOfUseOfWeaponCategory(2, true);
    PlayerStates::InicializeStates();

    for (int state = 0; state < PlayerStates::stateCount; ++state) {
        if (isPseudoState(state)) continue;
        EXPECT_EQ(PlayerStates::GetPlayerStateValue(static_cast<PlayerStatesEnum>(state)), false) << "state " << state;
    }
    // An assertion, because the sizes and loops that follow mean nothing if the catalogue holds
    // another number of categories.
    ASSERT_EQ(WeaponFactory::instance().categoryCount(), fixtureCategories);
    EXPECT_EQ(PlayerStates::attackCategoriesStatusList().size(), size_t(fixtureCategories));
    EXPECT_EQ(PlayerStates::listOfWeaponCategoriesWhoIsInUse().size(), size_t(fixtureCategories));
    for (int category = 0; category < fixtureCategories; ++category) {
        EXPECT_EQ(PlayerStates::GetAttackCategoryStateValue(category), false) << category;
        EXPECT_EQ(PlayerStates::GetStateOfUseOfWeaponCategory(category), false) << category;
    }
    // Reading valid entries must be silent; an error here would mean that some state or category
    // was not in the table.
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(PlayerStatesTest, FlagsKeepWhatIsSet) {
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsGrounded, true);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump, true);
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump, false);
    EXPECT_EQ(PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerIsGrounded), true);
    EXPECT_EQ(PlayerStates::GetPlayerStateValue(PlayerStatesEnum::IsTheSecondJump), false);
    // The list is ordered by the enumeration's numbers, and `PlayerIsGrounded` is 6. Reordering
    // the enumeration would break whoever reads the list by index.
    EXPECT_EQ(PlayerStates::playerStatusList()[6], true) << "listed by state number";
}

TEST_F(PlayerStatesTest, CategoryPseudoStatesHaveNoFlagButReadPerCategory) {
    EXPECT_EQ(PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerAttackWithWeapon), std::nullopt);
    EXPECT_EQ(PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerIsUsingSpecificWeaponCategory), std::nullopt);
    EXPECT_TRUE(Log::Contains("PlayerStates: PlayerAttackWithWeapon has no flag of its own; read it per weapon category"));
    // One error for each of the two states read so far. The repeated read below adds none, so a
    // caller that asks every frame does not flood the log.
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 2u);
    EXPECT_EQ(PlayerStates::GetPlayerStateValue(PlayerStatesEnum::PlayerAttackWithWeapon), std::nullopt);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 2u) << "reported once";

    // The per-category entry works although the state as a whole has no flag, and raising category
    // 1 leaves category 0 alone.
    PlayerStates::SetAttackCategoryStateValue(1, true);
    EXPECT_EQ(PlayerStates::GetAttackCategoryStateValue(1), true);
    EXPECT_EQ(PlayerStates::GetAttackCategoryStateValue(0), false);
}

TEST_F(PlayerStatesTest, OneWeaponCategoryAtMostIsInUse) {
    struct Case {
        const char* what;
        int first;
        int second;
        bool secondValue;
        int expectedInUse;
    };
    // In the second row category 3 is in use and 1 is set to false, yet 3 is cleared as well:
    // false means that nothing is in use. The expected -1 matches no category, so all four must
    // read false.
    const Case cases[] = {
        {"a change of weapon moves the mark", 0, 2, true, 2},
        {"false clears whatever was in use", 3, 1, false, -1},
        {"false on the category in use clears it", 1, 1, false, -1},
    };
    for (const Case& c : cases) {
        PlayerStates::InicializeStates();
        PlayerStates::SetStateOfUseOfWeaponCategory(c.first, true);
        PlayerStates::SetStateOfUseOfWeaponCategory(c.second, c.secondValue);
        for (int category = 0; category < fixtureCategories; ++category) {
            // Checks every category, not just the two named, because the rule is that at most one
            // is marked.
            EXPECT_EQ(PlayerStates::GetStateOfUseOfWeaponCategory(category), category == c.expectedInUse) << c.what << ", category " << category;
        }
    }
}

TEST_F(PlayerStatesTest, AllAttackCategoriesAreClearedTogetherWhateverTheArgument) {
    for (const bool argument : {false, true}) {
        // Raised again for each argument, since the first pass has cleared them all. Passing true
        // must clear them too, so this call cannot be used to raise the flags.
        for (int category = 0; category < fixtureCategories; ++category) PlayerStates::SetAttackCategoryStateValue(category, true);
        PlayerStates::SetStateValueForAllAttackCategories(argument);
        for (int category = 0; category < fixtureCategories; ++category) {
            EXPECT_EQ(PlayerStates::GetAttackCategoryStateValue(category), false) << "argument " << argument << ", category " << category;
        }
    }
}

TEST_F(PlayerStatesTest, NumbersOutsideTheTableReadAsNoValueAfterAnError) {
    // Valid categories run from 0 to 3, so 4 is the first number past the end; -1 covers the other
    // side.
    EXPECT_EQ(PlayerStates::GetAttackCategoryStateValue(fixtureCategories), std::nullopt);
    EXPECT_EQ(PlayerStates::GetStateOfUseOfWeaponCategory(-1), std::nullopt);
    EXPECT_TRUE(Log::Contains("PlayerStates: weapon category 4 has no attack flag (4 categories)"));
    EXPECT_TRUE(Log::Contains("PlayerStates: weapon category -1 has no in-use flag (4 categories)"));

    // One past the last state: the numbers run from 0 to 35 and `stateCount` is 36.
    const auto notAState = static_cast<PlayerStatesEnum>(PlayerStates::stateCount);
    // Setting an unknown state must not store it, which the read that follows confirms. Attack
    // categories differ: setting number 7 below adds an entry that can then be read.
    PlayerStates::SetPlayerStateValue(notAState, true);
    EXPECT_EQ(PlayerStates::GetPlayerStateValue(notAState), std::nullopt);
    EXPECT_TRUE(Log::Contains("PlayerStates: 36 is not a player state"));

    PlayerStates::SetAttackCategoryStateValue(7, true);
    EXPECT_EQ(PlayerStates::GetAttackCategoryStateValue(7), true) << "setters add the entries they name";
}

TEST(TarnEnumerationsTest, ValuesAndNamesAreFixed) {
    using namespace TarnEnumerations;
    struct Case {
        int value;
        std::string_view name;
        int expectedValue;
        std::string_view expectedName;
    };
    // Each enumeration counts for itself, so a power and its matching state can differ: the
    // jetpack is 6 as a power and 25 as a state. `BooleanType::True` is 0, so converting it to a
    // number does not give the usual truth value.
    const Case cases[] = {
        {int(PlayerStatesEnum::UsingPowerTrapsConverter), EnumName(PlayerStatesEnum::UsingPowerTrapsConverter), 3, "UsingPowerTrapsConverter"},
        {int(PowersEnum::ProtectorShield), EnumName(PowersEnum::ProtectorShield), 3, "ProtectorShield"},
        {int(PlayerStatesEnum::UsingPowerJetpack), EnumName(PlayerStatesEnum::UsingPowerJetpack), 25, "UsingPowerJetpack"},
        {int(PowersEnum::Jetpack), EnumName(PowersEnum::Jetpack), 6, "Jetpack"},
        {int(PlayerStatesEnum::PlayerAttackWithWeapon), EnumName(PlayerStatesEnum::PlayerAttackWithWeapon), 26, "PlayerAttackWithWeapon"},
        {int(PlayerStatesEnum::LevelStart), EnumName(PlayerStatesEnum::LevelStart), 33, "LevelStart"},
        {int(PlayerStatesEnum::PlayerIsInParkourWall), EnumName(PlayerStatesEnum::PlayerIsInParkourWall), 35, "PlayerIsInParkourWall"},
        {int(EnemyStatesEnum::EnemyAttack), EnumName(EnemyStatesEnum::EnemyAttack), 6, "EnemyAttack"},
        {int(DirectionsXAxisEnum::Right), EnumName(DirectionsXAxisEnum::Right), 1, "Right"},
        {int(BooleanType::True), EnumName(BooleanType::True), 0, "True"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expectedValue) << c.expectedName;
        EXPECT_EQ(c.name, c.expectedName) << c.expectedValue;
    }
    // Ties the name table to `stateCount`, so a state added to one and not the other is caught
    // here.
    EXPECT_EQ(platform::EnumNames<PlayerStatesEnum>::entries.size(), size_t(PlayerStates::stateCount));
    EXPECT_EQ(platform::EnumNames<PowersEnum>::entries.size(), 7u);
    EXPECT_EQ(platform::EnumNames<EnemyStatesEnum>::entries.size(), 7u);
}

} // namespace
