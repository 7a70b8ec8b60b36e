#pragma once

namespace scores {

/// The duplicator power doubles this score type: it is in the current player's
/// `ScoresToDuplicate`. False without a player with powers.
bool IsDuplicable(int scoreType);

/// Adds `value` (doubled while the duplicator is on and the type `isDuplicable`) to the level's
/// score of `scoreType`, to its accumulated total and to the level's best as the type counts them
/// while playing, and tells the displays. Returns the multiplier used.
int GainScore(int scoreType, float value, bool isDuplicable);

} // namespace scores
