/*
 * Switches off collisions pair by pair when the object is enabled. OnEnable gathers the object's
 * own colliders, walks the colliders found in the scene, and pairs those whose object passes
 * Ignores with each of its own.
 */
#include "scene/ignore_collisions.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"

void IgnoreCollisions::Reflect(platform::Reflection<IgnoreCollisions>& r) {
    PLATFORM_FIELD(r, ignoreTriggersToo);
    PLATFORM_FIELD(r, ignoreTag);
    PLATFORM_FIELD(r, tagsToIgnore);
    PLATFORM_FIELD(r, ignoreLayer);
    PLATFORM_FIELD(r, layersToIgnore);
}

// One match by layer or tag is enough. A list counts only while its flag is set, so with both
// flags off nothing is ignored.
bool IgnoreCollisions::Ignores(const platform::GameObject& object) const {
    const bool byLayer = ignoreLayer && std::find(layersToIgnore.begin(), layersToIgnore.end(), object.layer) != layersToIgnore.end();
    const bool byTag = ignoreTag && std::find(tagsToIgnore.begin(), tagsToIgnore.end(), object.tag) != tagsToIgnore.end();
    return byLayer || byTag;
}

void IgnoreCollisions::OnEnable() {
    const std::vector<platform::Collider2D*> own = gameObject().GetComponents<platform::Collider2D>();
    for (platform::Collider2D* theirs : platform::FindObjectsOfType<platform::Collider2D>(true)) {
        if (&theirs->gameObject() == &gameObject() || !Ignores(theirs->gameObject())) continue;
        // Without ignoreTriggersToo, a trigger on either side leaves that pair as it was.
        for (platform::Collider2D* mine : own)
            if (ignoreTriggersToo || (!theirs->isTrigger() && !mine->isTrigger())) platform::Physics2D::IgnoreCollision(*theirs, *mine);
    }
}
