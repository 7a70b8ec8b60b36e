#include "platform/animation/animation_components.h"

#include "platform/animation/animator.h"
#include "platform/core/registry.h"

namespace platform {

void RegisterAnimationComponents() { ComponentRegistry::instance().Register<Animator, Behaviour>("Animator"); }

} // namespace platform
