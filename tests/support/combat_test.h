#pragma once

#include <functional>
#include <string>

#include "catalogues/tarn_enumerations.h"
#include "input/input_controls_manager.h"
#include "platform/core/math.h"
#include "support/level_test.h"

namespace platform {
class GameObject;
class PhysicsWorld;
}
class AIEnemyMovement;
class EnemyLifeManager;
class UseWeapon;

namespace testing_support {

/// A level (`LevelTest`) with physics (gravity on), an input reader of four controls and a weapon
/// catalogue of its own, whose templates are real objects: a gun, a melee weapon that stops its user for
/// 0.2 s, a grenade thrower and a slow gun that fires after a delay; bullets that hurt enemies
/// and grenades that explode.
class CombatTest : public LevelTest {
protected:
    /// The weapon numbers of the test catalogue.
    enum Weapon { Gun = 0, Sword = 1, GrenadeThrower = 2, SlowGun = 3 };
    /// The controls of the test catalogue.
    enum Control { Fire = 0, Walk = 1, Climb = 2, ChangeWeapon = 3 };

    CombatTest();

    /// A static box on the "Ground" layer, tagged "Ground", whose top is at `top`.
    platform::GameObject& AddGround(float left, float right, float top = 0.0f);
    /// A static wall on the "Ground" layer from `left` to `left + width`, from the ground up.
    platform::GameObject& AddWall(float left, float width = 1.0f);
    /// A player standing at `x` on ground at height 0, holding `weapon` in a hand in front of
    /// it; `configure` sets the weapon user up before it starts. After one frame.
    UseWeapon& AddArmedPlayer(float x, int weapon, const std::function<void(UseWeapon&)>& configure = {});
    /// An enemy 1 wide and 1 high standing at `x` on ground at height 0, tagged "Enemy", with a
    /// state table and `health`; `configure` adds its movement and the rest before it wakes.
    EnemyLifeManager& AddEnemy(const std::string& name, float x, float health,
                               const std::function<void(platform::GameObject&)>& configure = {});
    /// A walking enemy with ground probes under and ahead of it and a wall detector in front.
    AIEnemyMovement& AddWalker(const std::string& name, float x, const std::function<void(AIEnemyMovement&)>& configure);

    static void Press(Control control);
    static void Release(Control control);
    static platform::Vector3 Position(const platform::GameObject& object);

    platform::PhysicsWorld& world;
    InputControlsManager controls;
};

} // namespace testing_support
