#include "life/enemy_life_reductor.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "life/enemy_life_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace {

using EnemyHurtMode = EnemyLifeReductor::ActivatorOfAction;

bool IsStayMode(EnemyHurtMode mode) { return mode == EnemyHurtMode::OnCollisionStay2D || mode == EnemyHurtMode::OnTriggerStay2D; }

/// The life manager of an object that also has a state table.
EnemyLifeManager* EnemyLifeOf(const platform::GameObject& object) {
    // Both components are required, so callers can fetch Enemy from the returned manager's object
    // without another null check.
    EnemyLifeManager* life = object.GetComponent<EnemyLifeManager>();
    return life && object.GetComponent<Enemy>() ? life : nullptr;
}

} // namespace

void EnemyLifeReductor::Reflect(platform::Reflection<EnemyLifeReductor>& r) {
    PLATFORM_FIELD(r, specificEnemy);
    PLATFORM_FIELD(r, enemy);
    PLATFORM_FIELD(r, actionActivator);
    PLATFORM_FIELD(r, reduceAllHealth);
    PLATFORM_FIELD(r, healthToReduce);
    PLATFORM_FIELD(r, tagsThatActivatesTheAction);
}

// A specific enemy replaces the touching object entirely: if the handle is empty, nobody is hurt.
// Otherwise the collider's own object is tried before the object of its rigidbody.
EnemyLifeManager* EnemyLifeReductor::TargetOf(const platform::Collider2D& other) const {
    if (specificEnemy) {
        const platform::GameObject* chosen = enemy.get();
        return chosen ? EnemyLifeOf(*chosen) : nullptr;
    }
    if (EnemyLifeManager* life = EnemyLifeOf(other.gameObject())) return life;
    // A hitbox on a child of the enemy's body counts for the enemy.
    const platform::Rigidbody2D* body = other.attachedRigidbody();
    return body ? EnemyLifeOf(body->gameObject()) : nullptr;
}

void EnemyLifeReductor::Touched(EnemyHurtMode mode, const platform::Collider2D& other) {
    if (mode != actionActivator) return;
    // The tag is read from the touching collider even when specificEnemy sends the damage
    // elsewhere. An empty tag list matches nothing.
    if (std::find(tagsThatActivatesTheAction.begin(), tagsThatActivatesTheAction.end(), other.tag()) == tagsThatActivatesTheAction.end()) return;
    EnemyLifeManager* life = TargetOf(other);
    if (!life) return;
    if (IsStayMode(mode)) {
        // Scaling by the step makes healthToReduce a rate: 10 with a step of 0.02 seconds takes
        // 0.2 per call. This path leaves EnemyLoseHealthPoint as it is.
        life->currentLife -= healthToReduce * platform::Time::fixedDeltaTime();
        life->RefreshLife();
        return;
    }
    ReduceFixedLenthLifeToMonster(*life, *life->GetComponent<Enemy>());
}

void EnemyLifeReductor::ReduceFixedLenthLifeToMonster(EnemyLifeManager& monsterLife, Enemy& monsterEventDetection) {
    // Taking all health sets exactly 0, which RefreshLife already treats as death; a plain
    // subtraction may go below 0.
    monsterLife.currentLife = reduceAllHealth ? 0.0f : monsterLife.currentLife - healthToReduce;
    monsterEventDetection.SetStateValue(TarnEnumerations::EnemyStatesEnum::EnemyLoseHealthPoint, true);
    // Restarting the clock with each hit keeps the flag raised for a full period after the latest
    // one, even if an earlier hit had used up part of it.
    monsterLife.RestartHitClock();
    monsterLife.RefreshLife();
}

void EnemyLifeReductor::OnCollisionEnter2D(platform::Collision2D& collision) { Touched(EnemyHurtMode::OnCollisionEnter2D, collision.collider()); }
void EnemyLifeReductor::OnCollisionExit2D(platform::Collision2D& collision) { Touched(EnemyHurtMode::OnCollisionExit2D, collision.collider()); }
void EnemyLifeReductor::OnCollisionStay2D(platform::Collision2D& collision) { Touched(EnemyHurtMode::OnCollisionStay2D, collision.collider()); }
void EnemyLifeReductor::OnTriggerEnter2D(platform::Collider2D& other) { Touched(EnemyHurtMode::OnTriggerEnter2D, other); }
void EnemyLifeReductor::OnTriggerExit2D(platform::Collider2D& other) { Touched(EnemyHurtMode::OnTriggerExit2D, other); }
void EnemyLifeReductor::OnTriggerStay2D(platform::Collider2D& other) { Touched(EnemyHurtMode::OnTriggerStay2D, other); }
