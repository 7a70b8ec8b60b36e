#include "enemies/obstacle_detector_for_ai_enemy.h"

#include <algorithm>

#include "enemies/ai_enemy_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

void ObstacleDetectorForAIEnemy::Reflect(platform::Reflection<ObstacleDetectorForAIEnemy>& r) {
    PLATFORM_FIELD(r, layersToDetect);
    PLATFORM_FIELD(r, tagsToDetect);
}

void ObstacleDetectorForAIEnemy::Start() {
    iAEnemy = gameObject().GetComponentInParent<AIEnemyMovement>();
    if (!iAEnemy)
        platform::Log::Error("ObstacleDetectorForAIEnemy on '" + name() + "': neither it nor an object above it has an AIEnemyMovement; it reports nothing");
}

bool ObstacleDetectorForAIEnemy::IsObstacle(const platform::Collider2D& other) const {
    const std::string layer = platform::Layers::LayerToName(other.gameObject().layer);
    const auto contains = [](const std::vector<std::string>& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    // One match in either list is enough, and two empty lists match nothing.
    return contains(layersToDetect, layer) || contains(tagsToDetect, other.tag());
}

void ObstacleDetectorForAIEnemy::OnTriggerStay2D(platform::Collider2D& other) {
    // The movement is tested first, which spares the layer and tag lookups when there is none.
    if (AIEnemyMovement* movement = iAEnemy.get(); movement && IsObstacle(other)) movement->ObstacleDetection(other);
}
