#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The one of `candidates` that `name` most likely misspells: the fewest letters to change, add,
/// remove or swap (case aside), and few enough for a slip: one in a name of up to four letters,
/// two up to eight, three beyond. Empty when none is that close or `name` is one of them.
std::string ClosestName(std::string_view name, const std::vector<std::string>& candidates);

/// "; did you mean 'X'?" for the closest of `candidates`, or nothing: the end of an error line
/// about an unknown name.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

} // namespace platform
