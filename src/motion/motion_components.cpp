#include "motion/motion_components.h"

#include "motion/add_force_to_up.h"
#include "motion/brick_rebounder.h"
#include "motion/moving_platform.h"
#include "motion/path_follower.h"
#include "motion/platform_of_velocity.h"
#include "motion/slippery_platform_for_enemies.h"
#include "motion/slippery_platform_for_player.h"
#include "motion/velocity_inversor_of_player.h"
#include "platform/core/registry.h"

namespace motion {

void RegisterMotionComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<PathFollower, platform::Behaviour>("PathFollower");
    registry.Register<MovingPlatform, platform::Behaviour>("MovingPlatform");
    registry.Register<PlatformOfVelocity, platform::Behaviour>("PlatformOfVelocity");
    registry.Register<SlipperyPlatformForPlayer, platform::Behaviour>("SlipperyPlatformForPlayer");
    registry.Register<SlipperyPlatformForEnemies, platform::Behaviour>("SlipperyPlatformForEnemies");
    registry.Register<BrickRebounder, platform::Behaviour>("BrickRebounder");
    registry.Register<AddForceToUp, platform::Behaviour>("AddForceToUp");
    registry.Register<VelocityInversorOfPlayer, platform::Behaviour>("VelocityInversorOfPlayer");
}

} // namespace motion
