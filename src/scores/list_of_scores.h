#pragma once

#include "platform/core/reflection.h"

namespace TarnLists {

/// A score type picked by its number in the score type catalogue.
struct ListOfScores {
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfScores>& r);
};

} // namespace TarnLists
