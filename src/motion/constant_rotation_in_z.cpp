#include "motion/constant_rotation_in_z.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

void ConstantRotationInZ::Reflect(platform::Reflection<ConstantRotationInZ>& r) {
    PLATFORM_FIELD(r, objectToRotate);
    PLATFORM_FIELD(r, velocityToRotate);
}

void ConstantRotationInZ::Update() {
    platform::Transform* spun = objectToRotate.get();
    if (!spun) return;
    spun->setLocalRotation(spun->localRotation() * platform::fromZ(platform::Time::deltaTime() * velocityToRotate * 100.0f));
}
