/*
 * Registers the six component types of the enemies with the platform: Enemy as a plain component,
 * the other five as behaviours. A new enemy component class needs its own line here and its header
 * above.
 */
#include "enemies/enemies_components.h"

#include "enemies/ai_enemy_movement.h"
#include "enemies/ai_flying_enemy.h"
#include "enemies/enemy.h"
#include "enemies/look_at_target.h"
#include "enemies/obstacle_detector_for_ai_enemy.h"
#include "enemies/target_detector.h"
#include "platform/core/registry.h"

namespace enemies {

void RegisterEnemyComponents() {
    PLATFORM_REGISTER_COMPONENT(Enemy, platform::Component);
    PLATFORM_REGISTER_COMPONENT(AIEnemyMovement, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ObstacleDetectorForAIEnemy, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(TargetDetector, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AIFlyingEnemy, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(LookAtTarget, platform::Behaviour);
}

} // namespace enemies
