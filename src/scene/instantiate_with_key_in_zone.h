#pragma once

#include <string>

#include "scene/instantiate_with_key.h"

/// `InstantiateWithKey` that listens to its control only while an object with a given tag is
/// inside its zone (or touching it). Leaving lets go of a held control, so copies do not start
/// again on re-entry with no key held.
class InstantiateWithKeyInZone : public InstantiateWithKey {
public:
    std::string tagThatActivates;
    /// The tagged object is inside or touching.
    bool isInCollider = false;

    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, tagThatActivates);
        InstantiateWithKey::ReflectInto(r);
    }

protected:
    bool KeyCounts() const override { return isInCollider; }
    void ZoneTouched(const std::string& tag, bool begins);
};
