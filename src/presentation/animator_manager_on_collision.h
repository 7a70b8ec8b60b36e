#pragma once

#include "platform/physics/collision2d.h"
#include "presentation/animator_manager_on_contact.h"

/// Raises a parameter while an object of a listed tag is in contact with this one.
class AnimatorManagerOnCollision : public AnimatorManagerOnContact {
public:
    static void Reflect(platform::Reflection<AnimatorManagerOnCollision>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override { Touched(collision.gameObject().tag, true); }
    void OnCollisionExit2D(platform::Collision2D& collision) override { Touched(collision.gameObject().tag, false); }
};
