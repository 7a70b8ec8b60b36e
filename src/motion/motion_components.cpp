#include "motion/motion_components.h"

#include "motion/add_force_to_up.h"
#include "motion/brick_rebounder.h"
#include "motion/constant_rotation_in_z.h"
#include "motion/constant_velocity.h"
#include "motion/follow_object.h"
#include "motion/inside_water_effect.h"
#include "motion/moving_platform.h"
#include "motion/path_follower.h"
#include "motion/platform_of_velocity.h"
#include "motion/rotation_changer.h"
#include "motion/scale_changer_y_axis.h"
#include "motion/slippery_platform_for_enemies.h"
#include "motion/slippery_platform_for_player.h"
#include "motion/time_scale_effect.h"
#include "motion/velocity_inversor_of_player.h"
#include "motion/water2d.h"
#include "motion/water_detector.h"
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
    registry.Register<FollowObject, platform::Behaviour>("FollowObject");
    registry.Register<ConstantVelocity, platform::Behaviour>("ConstantVelocity");
    registry.Register<ConstantRotationInZ, platform::Behaviour>("ConstantRotationInZ");
    registry.Register<RotationChanger, platform::Behaviour>("RotationChanger");
    registry.Register<ScaleChangerYAxis, platform::Behaviour>("ScaleChangerYAxis");
    registry.Register<TimeScaleEffect, platform::Behaviour>("TimeScaleEffect");
    registry.Register<Water2D, platform::Behaviour>("Water2D");
    registry.Register<WaterDetector, platform::Behaviour>("WaterDetector");
    registry.Register<InsideWaterEffect, platform::Behaviour>("InsideWaterEffect");
}

} // namespace motion
