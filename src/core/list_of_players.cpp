#include "core/list_of_players.h"

#include "platform/core/registry.h"

namespace TarnLists {

void ListOfPlayers::Reflect(platform::Reflection<ListOfPlayers>& r) {
    PLATFORM_FIELD(r, Index);
}

} // namespace TarnLists
