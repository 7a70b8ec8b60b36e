#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {

/// Makes the colliders of its object that are `usedByEffector` one-way platforms: a body that
/// comes from above, within `surfaceArc` of the object's up direction, lands on them; one that
/// comes from anywhere else passes through until it has left them, and no contact hooks run.
class PlatformEffector2D final : public Behaviour {
public:
    bool useOneWay = true;
    /// Degrees, centred on the object's up direction: the directions a landing comes from
    /// (its edges excluded, so with 180 a body touching a side passes).
    float surfaceArc = 180.0f;

    static void Reflect(Reflection<PlatformEffector2D>& r);

    /// Whether a body touching the platform along `normal` (unit, from the platform towards the
    /// body), moving at `velocity` relative to it, lands; `up` is the object's up direction.
    bool Lands(Vector2 up, Vector2 normal, Vector2 velocity) const;
};

} // namespace platform
