#include "motion/constant_velocity.h"

#include "core/sibling_component.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody2d.h"

void ConstantVelocity::Reflect(platform::Reflection<ConstantVelocity>& r) {
    PLATFORM_FIELD(r, velocityInX);
    PLATFORM_FIELD(r, velocityInY);
}

void ConstantVelocity::OnEnable() {
    thisRigidbody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "it launches nothing");
    if (thisRigidbody) thisRigidbody->setVelocity({velocityInX, velocityInY});
}
