#include "weapons/list_of_weapons.h"

#include "platform/core/registry.h"

namespace TarnLists {

void ListOfWeapons::Reflect(platform::Reflection<ListOfWeapons>& r) {
    PLATFORM_FIELD(r, Index);
}

} // namespace TarnLists
