/*
 * Hands Animator and its base class Behaviour to the platform's component registration macro.
 */
#include "platform/animation/animation_components.h"

#include "platform/animation/animator.h"
#include "platform/core/registry.h"

namespace platform {

void RegisterAnimationComponents() { PLATFORM_REGISTER_COMPONENT(Animator, Behaviour); }

} // namespace platform
