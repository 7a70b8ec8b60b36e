#include "platform/core/close_names.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

/// Changes, additions, removals and swaps of neighbours that turn `a` into `b`, case aside.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t change = Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) && Folded(a[i - 2]) == Folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

size_t SlipsAllowed(std::string_view name) { return name.size() <= 4 ? 1 : name.size() <= 8 ? 2 : 3; }

} // namespace

std::string ClosestName(std::string_view name, const std::vector<std::string>& candidates) {
    if (name.empty() || std::find(candidates.begin(), candidates.end(), name) != candidates.end()) return {};
    const std::string* closest = nullptr;
    size_t best = SlipsAllowed(name) + 1;
    for (const std::string& candidate : candidates) {
        const size_t distance = EditDistance(name, candidate);
        if (distance < best) {
            best = distance;
            closest = &candidate;
        }
    }
    return closest ? *closest : std::string();
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
    const std::string closest = ClosestName(name, candidates);
    return closest.empty() ? std::string() : "; did you mean '" + closest + "'?";
}

} // namespace platform
