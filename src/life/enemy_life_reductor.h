#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class Enemy;
class EnemyLifeManager;

/// Whatever hurts enemies (bullets, explosions, melee strikes, hazards): takes health from an
/// enemy when an object with one of its tags touches it, once per touch or for as long as the
/// touch lasts; from the touching enemy itself or from one specific enemy.
class EnemyLifeReductor : public platform::Behaviour {
public:
    /// Which contact event hurts; the two Stay modes take health per second while the touch lasts.
    PLATFORM_NESTED_ENUM(ActivatorOfAction,
        OnCollisionEnter2D = 0,
        OnCollisionExit2D = 1,
        OnCollisionStay2D = 2,
        OnTriggerEnter2D = 3,
        OnTriggerExit2D = 4,
        OnTriggerStay2D = 5);

    /// Hurt `enemy` instead of the touching object.
    bool specificEnemy = false;
    platform::Handle<platform::GameObject> enemy;
    ActivatorOfAction actionActivator = ActivatorOfAction::OnCollisionEnter2D;
    /// A hit takes all health.
    bool reduceAllHealth = false;
    /// Health taken per hit; per second in the Stay modes.
    float healthToReduce = 0.0f;
    std::vector<std::string> tagsThatActivatesTheAction;

    static void Reflect(platform::Reflection<EnemyLifeReductor>& r);

    /// One hit on `monsterLife`, whose state table is `monsterEventDetection`.
    void ReduceFixedLenthLifeToMonster(EnemyLifeManager& monsterLife, Enemy& monsterEventDetection);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;
    void OnCollisionStay2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void OnTriggerStay2D(platform::Collider2D& other) override;

private:
    /// `other` touched the reductor in the way `mode` names.
    void Touched(ActivatorOfAction mode, const platform::Collider2D& other);
    /// The enemy hurt by a touch of `other`: its life manager, or nullptr when it has none or
    /// no state table.
    EnemyLifeManager* TargetOf(const platform::Collider2D& other) const;
};
