#pragma once

#include "platform/core/registry.h"

namespace TarnLists {

/// An input control picked by a designer from the control names; only its number is kept.
struct ListOfInputControls {
    /// The control number: a position in `InputControlsManager::inputNames`.
    int Index = 0;

    static void Reflect(platform::Reflection<ListOfInputControls>& r) { PLATFORM_FIELD(r, Index); }
};

} // namespace TarnLists
