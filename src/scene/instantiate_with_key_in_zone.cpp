/*
 * Opens the key gate when the tagged object arrives and closes it on leaving.
 */
#include "scene/instantiate_with_key_in_zone.h"

void InstantiateWithKeyInZone::ZoneTouched(const std::string& tag, bool begins) {
    if (tag != tagThatActivates) return;
    isInCollider = begins;
    if (!begins) StopHolding();
}
