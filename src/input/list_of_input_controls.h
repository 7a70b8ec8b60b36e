#pragma once

#include "platform/core/reflection.h"

namespace TarnLists {

/// An input control picked by a designer from the control names; only its number is kept.
struct ListOfInputControls {
    /// The control number: a position in `InputControlsManager::inputNames`.
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfInputControls>& r);
};

} // namespace TarnLists
