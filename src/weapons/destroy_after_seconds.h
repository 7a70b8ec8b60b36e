#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Removes its object a while after it appears: muzzle flashes, impacts and explosions.
class DestroyAfterSeconds : public platform::Behaviour {
public:
    float secondsToLive = 0.5f;

    static void Reflect(platform::Reflection<DestroyAfterSeconds>& r);

    void Start() override;
};
