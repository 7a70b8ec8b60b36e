#pragma once

namespace platform {

/// Registers the animation components: Animator.
void RegisterAnimationComponents();

} // namespace platform
