#pragma once

#include "platform/core/reflection.h"

namespace TarnLists {

/// A character picked by its roster index.
struct ListOfPlayers {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfPlayers>& r);
};

} // namespace TarnLists
