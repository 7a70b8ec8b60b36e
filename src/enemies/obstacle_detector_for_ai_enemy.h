#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class AIEnemyMovement;

/// The trigger zone in front of a walking enemy that reports walls: colliders on one of its
/// layers or with one of its tags, on every physics step they overlap it.
class ObstacleDetectorForAIEnemy : public platform::Behaviour {
public:
    std::vector<std::string> layersToDetect;
    std::vector<std::string> tagsToDetect;

    static void Reflect(platform::Reflection<ObstacleDetectorForAIEnemy>& r);

    /// The movement of the nearest object at or above the detector that has one.
    platform::Handle<AIEnemyMovement> iAEnemy;

    void Start() override;
    void OnTriggerStay2D(platform::Collider2D& other) override;

private:
    bool IsObstacle(const platform::Collider2D& other) const;
};
