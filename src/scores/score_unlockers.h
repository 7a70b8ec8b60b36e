#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
}

/// Objects a score display switches on once its value reaches their thresholds: parallel
/// lists, entry k unlocking `objectsToActivate[k]` at `valuesToActivate[k]`. Objects are never
/// switched off again.
struct ScoreUnlockers {
    bool activateObjects = false;
    std::vector<int> valuesToActivate;
    std::vector<platform::Handle<platform::GameObject>> objectsToActivate;

    /// Switches on the inactive objects whose threshold `value` reaches. Lists of unequal
    /// length are one error naming `displayName`, and nothing is switched; an empty entry is
    /// reported when `reportEmpty`.
    void Unlock(float value, const std::string& displayName, bool reportEmpty) const;

    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, activateObjects);
        PLATFORM_FIELD(r, valuesToActivate);
        PLATFORM_FIELD(r, objectsToActivate);
    }
};
