#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
}

/// One entry of a random power pickup: the power, and an object switched on when it is drawn.
struct PowerToObtain {
    TarnEnumerations::PowersEnum power = TarnEnumerations::PowersEnum::FlyingPower;
    platform::Handle<platform::GameObject> gameObjectToActivate;

    static void Reflect(platform::Reflection<PowerToObtain>& r);
};
