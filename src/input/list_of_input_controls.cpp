#include "input/list_of_input_controls.h"

#include "platform/core/registry.h"

namespace TarnLists {

void ListOfInputControls::Reflect(platform::Reflection<ListOfInputControls>& r) {
    PLATFORM_FIELD(r, Index);
}

} // namespace TarnLists
