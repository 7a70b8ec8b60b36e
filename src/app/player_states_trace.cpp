#include "app/player_states_trace.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/json_line_writer.h"
#include "core/player_states.h"

namespace app {

namespace {

std::string_view StateName(int slot) { return platform::EnumName(static_cast<TarnEnumerations::PlayerStatesEnum>(slot)); }

/// Categories keyed by their number as text, in the order of those texts.
void WriteCategories(JsonLineWriter& out, const PlayerStates::CategoryList& categories) {
    std::vector<std::pair<std::string, bool>> byText;
    byText.reserve(categories.size());
    for (const auto& [category, flag] : categories) byText.emplace_back(std::to_string(category), flag);
    std::sort(byText.begin(), byText.end());
    out.BeginObject();
    for (const auto& [text, flag] : byText) {
        out.Key(text);
        out.Bool(flag);
    }
    out.EndObject();
}

void WriteFlags(JsonLineWriter& out) {
    static const auto statesByName = KeysByName(PlayerStates::stateCount, StateName);
    const PlayerStates::StatusList& states = PlayerStates::playerStatusList();
    out.BeginObject();
    for (const auto& [slot, key] : statesByName) {
        const auto& flag = states[static_cast<size_t>(slot)];
        if (!flag) continue;
        out.Key(key);
        out.Bool(*flag);
    }
    out.EndObject();
}

void WriteTable(JsonLineWriter& out) {
    static const PreparedKey attackCategories("attackCategories"), flags("flags"), weaponCategoriesInUse("weaponCategoriesInUse");
    out.BeginObject();
    out.Key(attackCategories);
    WriteCategories(out, PlayerStates::attackCategoriesStatusList());
    out.Key(flags);
    WriteFlags(out);
    out.Key(weaponCategoriesInUse);
    WriteCategories(out, PlayerStates::listOfWeaponCategoriesWhoIsInUse());
    out.EndObject();
}

} // namespace

void PlayerStatesTrace(JsonLineWriter& out) {
    // The table changes on a few frames of a level; on the others its text is written again
    // from the last frame's.
    static PlayerStates::StatusList lastFlags;
    static PlayerStates::CategoryList lastAttacking, lastInUse;
    static JsonLineWriter lastText;
    const PlayerStates::StatusList& flags = PlayerStates::playerStatusList();
    const PlayerStates::CategoryList& attacking = PlayerStates::attackCategoriesStatusList();
    const PlayerStates::CategoryList& inUse = PlayerStates::listOfWeaponCategoriesWhoIsInUse();
    if (lastText.text().empty() || flags != lastFlags || attacking != lastAttacking || inUse != lastInUse) {
        lastFlags = flags;
        lastAttacking = attacking;
        lastInUse = inUse;
        lastText.Clear();
        WriteTable(lastText);
    }
    out.Written(lastText.text());
}

} // namespace app
