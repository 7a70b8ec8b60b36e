/*
 * Sets an enemy's two facing flags and mirrors its transform; these are separate calls, and
 * neither one triggers the other.
 */
#include "enemies/enemy_facing.h"

#include "enemies/enemy.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::EnemyStatesEnum;

namespace enemies {

namespace {

void NegateScaleX(platform::Transform& transform) {
    platform::Vector3 scale = transform.localScale();
    scale.x = -scale.x;
    transform.setLocalScale(scale);
}

} // namespace

void SetFacing(Enemy& states, DirectionsXAxisEnum direction) {
    states.SetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft, direction == DirectionsXAxisEnum::Left);
    states.SetStateValue(EnemyStatesEnum::EnemyDirectionIsRight, direction == DirectionsXAxisEnum::Right);
}

void MirrorEnemy(platform::GameObject& enemy) {
    NegateScaleX(enemy.transform());
    // The child already inherits the enemy's flip, so negating its own x scale cancels it: -1
    // times -1 draws the display at +1.
    if (platform::Transform* display = enemy.transform().Find(healthDisplayName)) NegateScaleX(*display);
}

} // namespace enemies
