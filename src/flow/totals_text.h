#pragma once

#include <string>
#include <vector>

/// What the level-end view and the game's ending both write.
namespace totals_text {

/// Whole minutes and seconds, "02:05".
std::string MinutesAndSeconds(float seconds);
/// Removes from `scoreTypes` the numbers the score catalogue does not have, with one error line
/// each naming `owner`.
void DropUnknownScoreTypes(std::vector<int>& scoreTypes, const std::string& owner);

} // namespace totals_text
