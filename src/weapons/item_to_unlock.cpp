#include "weapons/item_to_unlock.h"

#include "platform/core/registry.h"

void ItemToUnlock::Reflect(platform::Reflection<ItemToUnlock>& r) {
    PLATFORM_FIELD(r, weaponToCheck);
    PLATFORM_FIELD(r, objectToEnable);
}
