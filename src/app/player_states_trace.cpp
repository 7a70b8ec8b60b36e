/*
 * Reads the shared player state table and the two weapon category lists and turns them into one
 * JSON object for the trace, with flags keyed by state name and categories by number.
 */
#include "app/player_states_trace.h"

#include <map>
#include <string>

#include "core/player_states.h"

namespace app {

namespace {

/// Categories in number order, keyed by their number as text.
nlohmann::json CategoriesTrace(const PlayerStates::CategoryList& categories) {
    const std::map<int, bool> ordered(categories.begin(), categories.end());
    nlohmann::json flags = nlohmann::json::object();
    for (const auto& [category, flag] : ordered) flags[std::to_string(category)] = flag;
    return flags;
}

} // namespace

nlohmann::json PlayerStatesTrace() {
    nlohmann::json flags = nlohmann::json::object();
    const PlayerStates::StatusList& states = PlayerStates::playerStatusList();
    for (int slot = 0; slot < PlayerStates::stateCount; ++slot) {
        // A slot without an entry is left out, which keeps it apart from a flag that is present
        // and false. The test also has to come before the slot is dereferenced.
        if (!states[static_cast<size_t>(slot)]) continue;
        flags[std::string(platform::EnumName(static_cast<TarnEnumerations::PlayerStatesEnum>(slot)))] = *states[static_cast<size_t>(slot)];
    }
    return {{"flags", std::move(flags)},
            {"attackCategories", CategoriesTrace(PlayerStates::attackCategoriesStatusList())},
            {"weaponCategoriesInUse", CategoriesTrace(PlayerStates::listOfWeaponCategoriesWhoIsInUse())}};
}

} // namespace app
