#pragma once

#include "scene/instantiate_with_key_in_zone.h"

/// Creates copies by a control while a tagged object touches it.
class InstantiateWithKey_OnCollision : public InstantiateWithKeyInZone {
public:
    static void Reflect(platform::Reflection<InstantiateWithKey_OnCollision>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;
};
