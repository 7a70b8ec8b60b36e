#include "scores/list_of_scores.h"

#include "platform/core/registry.h"

namespace TarnLists {

void ListOfScores::Reflect(platform::Reflection<ListOfScores>& r) {
    PLATFORM_FIELD(r, Index);
}

} // namespace TarnLists
