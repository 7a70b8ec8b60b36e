#include "flow/score_types_of_level.h"

#include <set>

#include "platform/core/game_state.h"

namespace {

std::set<int>& offered() {
    static platform::GameWide<std::set<int>> types;
    return types;
}

} // namespace

void ScoreTypesOfLevel::Offer(int scoreType) { offered().insert(scoreType); }

bool ScoreTypesOfLevel::Offers(int scoreType) { return offered().count(scoreType) > 0; }

void ScoreTypesOfLevel::Forget() { offered().clear(); }
