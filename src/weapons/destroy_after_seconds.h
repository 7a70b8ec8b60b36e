#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

/// Removes its object a while after it appears: muzzle flashes, impacts and explosions.
class DestroyAfterSeconds : public platform::Behaviour {
public:
    float secondsToLive = 0.5f;

    static void Reflect(platform::Reflection<DestroyAfterSeconds>& r) { r.Field("secondsToLive", &DestroyAfterSeconds::secondsToLive); }

    void Start() override;
};
