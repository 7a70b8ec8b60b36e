#include "core/player_states.h"

#include <string>

#include "catalogues/weapon_factory.h"
#include "platform/core/game_state.h"
#include "platform/core/log.h"

using TarnEnumerations::PlayerStatesEnum;

// Adding a state without raising stateCount stops the build here. The states double as slot
// numbers, so they must also run from 0 without gaps, which this count does not check.
static_assert(platform::EnumNames<PlayerStatesEnum>::entries.size() == PlayerStates::stateCount);

namespace {

// An empty entry in flags means no value: the table was not built yet, or the state is kept per
// weapon category.
struct Table {
    PlayerStates::StatusList flags;
    PlayerStates::CategoryList attacking;
    PlayerStates::CategoryList inUse;
    bool built = false;
};

// Created on first use, so it can be called before any player exists.
Table& table() {
    static platform::GameWide<Table> states;
    return states;
}

// These two stand for a whole family of flags, one per weapon category, and get no value of their
// own when the table is built.
bool isPseudoState(PlayerStatesEnum state) {
    return state == PlayerStatesEnum::PlayerAttackWithWeapon || state == PlayerStatesEnum::PlayerIsUsingSpecificWeaponCategory;
}

/// The slot of a state, or -1 for a number outside the enumeration.
int slotOf(PlayerStatesEnum state) {
    const int slot = static_cast<int>(state);
    return slot >= 0 && slot < PlayerStates::stateCount ? slot : -1;
}

// A number without a name is still shown, as digits, so the log tells which value was passed.
std::string describe(PlayerStatesEnum state) {
    const auto name = platform::EnumName(state);
    return name.empty() ? std::to_string(static_cast<int>(state)) : std::string(name);
}

std::optional<bool> categoryFlag(const PlayerStates::CategoryList& flags, int category, const char* what) {
    // Looks up without inserting, so a read of an unknown category does not create a flag for it.
    if (const auto found = flags.find(category); found != flags.end()) return found->second;
    platform::Log::ErrorOnce("PlayerStates: weapon category " + std::to_string(category) + " has no " + what + " flag (" +
                             std::to_string(flags.size()) + " categories)");
    return std::nullopt;
}

} // namespace

// Puts each flag back to its start value, so anything raised before this call is lost.
void PlayerStates::InicializeStates() {
    Table& states = table();
    for (int slot = 0; slot < stateCount; ++slot) {
        const auto state = static_cast<PlayerStatesEnum>(slot);
        states.flags[slot] = isPseudoState(state) ? std::nullopt : std::optional<bool>(false);
    }
    // Cleared first, so that categories left from an earlier build do not survive a smaller count.
    states.attacking.clear();
    states.inUse.clear();
    const int categories = WeaponFactory::instance().categoryCount();
    for (int category = 0; category < categories; ++category) {
        states.attacking[category] = false;
        states.inUse[category] = false;
    }
    states.built = true;
}

// Works before the table is built too, but InicializeStates will reset what was written.
void PlayerStates::SetPlayerStateValue(PlayerStatesEnum stateToChange, bool newValue) {
    const int slot = slotOf(stateToChange);
    if (slot < 0) {
        platform::Log::ErrorOnce("PlayerStates: " + describe(stateToChange) + " is not a player state");
        return;
    }
    table().flags[slot] = newValue;
}

std::optional<bool> PlayerStates::GetPlayerStateValue(PlayerStatesEnum customEvent) {
    const Table& states = table();
    const int slot = slotOf(customEvent);
    // A stored value wins, even before the build; the checks below only choose which error fits.
    if (slot >= 0 && states.flags[slot]) return states.flags[slot];
    if (!states.built) {
        platform::Log::ErrorOnce("PlayerStates: " + describe(customEvent) + " read before any player built the table");
    } else if (isPseudoState(customEvent)) {
        platform::Log::ErrorOnce("PlayerStates: " + describe(customEvent) + " has no flag of its own; read it per weapon category");
    } else {
        platform::Log::ErrorOnce("PlayerStates: " + describe(customEvent) + " is not a player state");
    }
    return std::nullopt;
}

void PlayerStates::SetAttackCategoryStateValue(int attackCategorie, bool newValue) { table().attacking[attackCategorie] = newValue; }

std::optional<bool> PlayerStates::GetAttackCategoryStateValue(int attackCategorie) {
    return categoryFlag(table().attacking, attackCategorie, "attack");
}

void PlayerStates::SetStateOfUseOfWeaponCategory(int weaponCategory, bool newValue) {
    CategoryList& inUse = table().inUse;
    // Lowers all the others first, so at most one category is in use. With 0 in use, setting 2 to
    // true leaves only 2; passing false leaves none.
    for (auto& [category, used] : inUse) used = false;
    inUse[weaponCategory] = newValue;
}

std::optional<bool> PlayerStates::GetStateOfUseOfWeaponCategory(int weaponCategory) {
    return categoryFlag(table().inUse, weaponCategory, "in-use");
}

void PlayerStates::SetStateValueForAllAttackCategories(bool) {
    CategoryList& attacking = table().attacking;
    const int categories = WeaponFactory::instance().categoryCount();
    for (int category = 0; category < categories; ++category) attacking[category] = false;
}

// These three give references to the live table, so their contents change with later writes; copy
// them to keep a snapshot.
const PlayerStates::StatusList& PlayerStates::playerStatusList() { return table().flags; }
const PlayerStates::CategoryList& PlayerStates::attackCategoriesStatusList() { return table().attacking; }
const PlayerStates::CategoryList& PlayerStates::listOfWeaponCategoriesWhoIsInUse() { return table().inUse; }
