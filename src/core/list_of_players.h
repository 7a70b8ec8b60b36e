#pragma once

#include "platform/core/registry.h"

namespace TarnLists {

/// A character picked by its roster index.
struct ListOfPlayers {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfPlayers>& r) { PLATFORM_FIELD(r, Index); }
};

} // namespace TarnLists
