#pragma once

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "presentation/animator_manager_on_contact.h"

/// Raises a parameter while an object of a listed tag overlaps this trigger.
class AnimatorManagerOnTrigger : public AnimatorManagerOnContact {
public:
    static void Reflect(platform::Reflection<AnimatorManagerOnTrigger>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override { Touched(other.gameObject().tag, true); }
    void OnTriggerExit2D(platform::Collider2D& other) override { Touched(other.gameObject().tag, false); }
};
