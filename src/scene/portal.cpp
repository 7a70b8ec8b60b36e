#include "scene/portal.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

void Portal::Reflect(platform::Reflection<Portal>& r) {
    PLATFORM_FIELD(r, positionToReapear);
    PLATFORM_FIELD(r, tagsThatUsePortal);
    PLATFORM_FIELD(r, keepPositionX);
    PLATFORM_FIELD(r, keepPositionY);
}

void Portal::OnTriggerEnter2D(platform::Collider2D& other) {
    const platform::Transform* exit = positionToReapear.get();
    if (!exit || std::find(tagsThatUsePortal.begin(), tagsThatUsePortal.end(), other.tag()) == tagsThatUsePortal.end()) return;
    platform::Transform& traveller = other.gameObject().transform();
    const platform::Vector3 here = traveller.position();
    const platform::Vector3 there = exit->position();
    // The traveller keeps its own z. From (2, 5, 1) to an exit at (9, 0, 4) with `keepPositionY`,
    // it lands at (9, 5, 1).
    traveller.setPosition({keepPositionX ? here.x : there.x, keepPositionY ? here.y : there.y, here.z});
}
