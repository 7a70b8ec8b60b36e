#pragma once

#include "scene/instantiate_with_key_in_zone.h"

/// Creates copies by a control while a tagged object is inside its trigger.
class InstantiateWithKey_OnTrigger : public InstantiateWithKeyInZone {
public:
    static void Reflect(platform::Reflection<InstantiateWithKey_OnTrigger>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
};
