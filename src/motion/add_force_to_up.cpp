#include "motion/add_force_to_up.h"

#include "platform/core/registry.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

void AddForceToUp::Reflect(platform::Reflection<AddForceToUp>& r) { PLATFORM_FIELD(r, jumpForceToAdd); }

void AddForceToUp::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (auto* body = collision.rigidbody()) body->setVelocityY(jumpForceToAdd);
}
