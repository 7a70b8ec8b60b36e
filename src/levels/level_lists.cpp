#include "levels/level_lists.h"

#include "platform/core/registry.h"

namespace TarnLists {

void ListOfLevels::Reflect(platform::Reflection<ListOfLevels>& r) {
    PLATFORM_FIELD(r, Index);
}

void ListOfWorlds::Reflect(platform::Reflection<ListOfWorlds>& r) {
    PLATFORM_FIELD(r, Index);
}

} // namespace TarnLists
