#pragma once

#include "platform/core/reflection.h"

namespace TarnLists {

/// A level picked by its list number: 0 is "Select a level", then the levels of every world
/// in order (see `TarnSavedData::Levels::GetListOfLevelIdentifications`).
struct ListOfLevels {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfLevels>& r);
};

/// A world picked by its number, from 1.
struct ListOfWorlds {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfWorlds>& r);
};

} // namespace TarnLists
