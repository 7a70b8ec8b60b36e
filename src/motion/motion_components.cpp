/*
 * Hands a fixed list of component types to the component registry, each together with its base
 * class `platform::Behaviour`. The work sits in one function, so nothing is registered during
 * static initialisation: the types become known only once `RegisterMotionComponents` has been
 * called. Each type's own header is included because the registration names the class itself.
 */
#include "motion/motion_components.h"

#include "motion/add_force_to_up.h"
#include "motion/brick_rebounder.h"
#include "motion/constant_rotation_in_z.h"
#include "motion/constant_velocity.h"
#include "motion/follow_object.h"
#include "motion/inside_water_effect.h"
#include "motion/line_of_travel.h"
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

// A new motion component needs two edits here, its include above and a line in this list;
// compiling its source alone does not register it. The second argument is the class the component
// derives from, as `PathFollower` and `MovingPlatform` do from `platform::Behaviour`, so a changed
// base has to be changed here too.
void RegisterMotionComponents() {
    PLATFORM_REGISTER_COMPONENT(PathFollower, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(MovingPlatform, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlatformOfVelocity, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SlipperyPlatformForPlayer, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SlipperyPlatformForEnemies, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(BrickRebounder, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AddForceToUp, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(VelocityInversorOfPlayer, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(FollowObject, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ConstantVelocity, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ConstantRotationInZ, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(RotationChanger, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ScaleChangerYAxis, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(TimeScaleEffect, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LineOfTravel, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(Water2D, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(WaterDetector, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(InsideWaterEffect, platform::Behaviour);
}

} // namespace motion
