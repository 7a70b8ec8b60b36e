#include "motion/follow_object.h"

#include "motion/motion_steps.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

void FollowObject::Reflect(platform::Reflection<FollowObject>& r) {
    PLATFORM_FIELD(r, moveInstantly);
    PLATFORM_FIELD(r, movementMethod);
    PLATFORM_FIELD(r, velocityToMove);
    PLATFORM_FIELD(r, targetToFollow);
    PLATFORM_FIELD(r, followInX);
    PLATFORM_FIELD(r, xSeparation);
    PLATFORM_FIELD(r, followInY);
    PLATFORM_FIELD(r, ySeparation);
}

void FollowObject::Awake() {
    platform::Transform* target = targetToFollow.get();
    if (!moveInstantly || !followInX || !followInY || !target) return;
    isChild = true;
    const platform::Vector3 there = target->position();
    // Placed before parenting, so the offset is already right when the target starts carrying it.
    transform().setPosition({there.x + xSeparation, there.y + ySeparation, transform().position().z});
    transform().SetParent(target);
}

void FollowObject::Update() {
    const platform::Transform* target = targetToFollow.get();
    if (!target || isChild) return;
    const platform::Vector3 here = transform().position();
    const platform::Vector3 there = target->position();
    // An axis not followed keeps its own coordinate, and so does z: target x 4 with xSeparation 2
    // gives goal x 6.
    const platform::Vector3 goal{followInX ? there.x + xSeparation : here.x, followInY ? there.y + ySeparation : here.y, here.z};
    const float step = platform::Time::deltaTime() * velocityToMove;
    if (moveInstantly) transform().setPosition(goal);
    else if (movementMethod == MovementMethod::Lerp) transform().setPosition(motion::LerpTowards(here, goal, step));
    else transform().setPosition(motion::MoveTowards(here, goal, step));
}
