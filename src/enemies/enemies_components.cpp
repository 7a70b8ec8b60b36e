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
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<Enemy, platform::Component>("Enemy");
    registry.Register<AIEnemyMovement, platform::Behaviour>("AIEnemyMovement");
    registry.Register<ObstacleDetectorForAIEnemy, platform::Behaviour>("ObstacleDetectorForAIEnemy");
    registry.Register<TargetDetector, platform::Behaviour>("TargetDetector");
    registry.Register<AIFlyingEnemy, platform::Behaviour>("AIFlyingEnemy");
    registry.Register<LookAtTarget, platform::Behaviour>("LookAtTarget");
}

} // namespace enemies
