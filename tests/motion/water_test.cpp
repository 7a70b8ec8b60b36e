/*
 * Checks a water surface made of spring-like nodes and a swimming zone that changes how bodies
 * inside it move. The surface tests build water of a given width, then look at its node arrays
 * after a splash and after a long rest. The zone tests place swimmers in a pool, check their
 * changed speed, gravity and jumps, and move them out to see each one's own settings return. The
 * under-water state and the flying flag are shared by the whole program, not held per swimmer, so
 * who sets them and when matters.
 */
#include <gtest/gtest.h>

#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "core/player_states.h"
#include "motion/inside_water_effect.h"
#include "motion/water2d.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "powers/player_powers.h"
#include "support/engine_test.h"

namespace {

using platform::GameObject;
using platform::Rigidbody2D;
using TarnEnumerations::PlayerStatesEnum;

class WaterTest : public testing_support::EngineTest {
protected:
    WaterTest() { platform::PhysicsWorld::Install(*engine); }

    void Step(int count = 1) { RunFrames(count, platform::Time::fixedDeltaTime()); }

    Water2D& Water(float width) {
        GameObject& water = GameObject::Create("Water");
        // The width has to be known before activation, because the nodes are laid out from it. The
        // single frame at the end lets the surface finish building.
        water.SetActive(false);
        auto& surface = water.AddComponent<Water2D>();
        surface.widthX = width;
        water.SetActive(true);
        RunFrames(1);
        return surface;
    }

    /// A swimmer tagged `tag` at (x, 0) with speed `speed`, a double jump and no gravity.
    GameObject& Swimmer(const char* tag, float speed, float x = 10.0f) {
        GameObject& swimmer = GameObject::Create(tag);
        // Inactive until speed and jump are set, so these count as the swimmer's own values, to be
        // restored after the water.
        swimmer.SetActive(false);
        swimmer.tag = tag;
        swimmer.transform().setPosition({x, 0, 0});
        swimmer.AddComponent<Rigidbody2D>().setGravityScale(0.0f);
        swimmer.AddComponent<platform::BoxCollider2D>();
        swimmer.AddComponent<PlayerHorizontalMovement>().velocity = speed;
        swimmer.AddComponent<PlayerJump>().activateDoubleJump = true;
        swimmer.SetActive(true);
        return swimmer;
    }

    /// A swimming zone 4 wide around (x, 0).
    InsideWaterEffect& Pool(float x = 0.0f) {
        GameObject& pool = GameObject::Create("Pool");
        pool.transform().setPosition({x, 0, 0});
        auto& box = pool.AddComponent<platform::BoxCollider2D>();
        box.setSize({4, 4});
        box.setIsTrigger(true);
        return pool.AddComponent<InsideWaterEffect>();
    }
};

TEST_F(WaterTest, TheSurfaceHasFiveEdgesPerUnitAndAtLeastOne) {
    // The width is reduced to a whole number before multiplying by five: 2.5 becomes 2, giving 10
    // edges and 11 nodes, not 12 edges. 0.3 becomes 0 and is raised to one edge with 2 nodes.
    const std::pair<float, size_t> cases[] = {{5.0f, 26u}, {0.3f, 2u}, {2.5f, 11u}};
    for (auto [width, nodes] : cases) {
        SCOPED_TRACE(width);
        Water2D& water = Water(width);
        EXPECT_EQ(water.xpositions.size(), nodes);
        // There is one collider for each edge between neighbouring nodes, so always one fewer than
        // nodes.
        EXPECT_EQ(water.colliders.size(), nodes - 1);
        EXPECT_FLOAT_EQ(water.xpositions.back(), width);
    }
}

TEST_F(WaterTest, AFallingBodySplashesTheNearestNodeAndTheDipSpreadsAndFades) {
    Water2D& water = Water(5.0f);
    GameObject& stone = GameObject::Create("Stone");
    stone.transform().setPosition({2.5f, 4.0f, 0});
    auto& body = stone.AddComponent<Rigidbody2D>();
    body.setGravityScale(0.0f);
    stone.AddComponent<platform::BoxCollider2D>().setSize({0.1f, 0.1f});
    body.setMass(1.0f);
    body.setVelocity({0.0f, -8.0f});
    // At 8 units per second the stone drops 0.16 per step, so 8 steps take it from 4 to about 2.7,
    // through the surface resting at 3.
    Step(8);
    float lowest = 3.0f;
    for (float y : water.ypositions) lowest = std::min(lowest, y);
    EXPECT_LT(lowest, 3.0f) << "the fall pushes the surface down";
    // With 25 edges over 5 units the nodes are 0.2 apart. Node 12 sits at 2.4, next to the stone
    // at 2.5, and node 10 at 2.0, outside the stone's width, so only spreading can lower it.
    EXPECT_LT(water.ypositions[12], 3.0f);
    EXPECT_LT(water.ypositions[10], 3.0f) << "and the dip spreads";
    Step(2000);
    for (float y : water.ypositions) EXPECT_NEAR(y, 3.0f, 0.01f);

    const std::vector<float> before = water.velocities;
    // The surface runs from 0 to 5, so 7 has no nearest node and must be ignored rather than
    // matched to the last one.
    water.Splash(7.0f, -1.0f);
    EXPECT_EQ(water.velocities, before) << "outside the surface nothing happens";
}

TEST_F(WaterTest, EachSwimmerSwimsAtItsOwnReducedSpeedAndGetsItsSettingsBackOnLeaving) {
    Pool();
    GameObject& player = Swimmer("Player", 6.0f, 0.0f);
    GameObject& mount = Swimmer("Mount", 9.0f, 0.5f);
    Step(3);
    auto* playerMovement = player.GetComponent<PlayerHorizontalMovement>();
    EXPECT_FLOAT_EQ(playerMovement->velocity, 3.0f);
    // Both lose 3: 6 becomes 3 and 9 becomes 6. Halving would give 4.5 for the mount, and copying
    // the player's speed would give 3.
    EXPECT_FLOAT_EQ(mount.GetComponent<PlayerHorizontalMovement>()->velocity, 6.0f) << "its own speed, not the player's";
    EXPECT_FLOAT_EQ(player.GetComponent<Rigidbody2D>()->gravityScale(), 3.0f);
    EXPECT_TRUE(player.GetComponent<PlayerJump>()->noLimitOfJumps);
    EXPECT_FALSE(player.GetComponent<PlayerJump>()->activateDoubleJump);
    EXPECT_TRUE(PlayerStates::IsRaised(PlayerStatesEnum::IsUnderWater));

    // The pool ends at x = 2, so the mount is out while the player stays in. The shared state must
    // follow the player alone.
    mount.transform().setPosition({20, 0, 0});
    Step(2);
    EXPECT_TRUE(PlayerStates::IsRaised(PlayerStatesEnum::IsUnderWater)) << "a mount nobody rides does not speak for the player";
    // At y = 5 the player is clear of the mount, which is now at (20, 0).
    player.transform().setPosition({20, 5, 0});
    Step(2);
    EXPECT_FLOAT_EQ(playerMovement->velocity, 6.0f);
    EXPECT_FLOAT_EQ(player.GetComponent<Rigidbody2D>()->gravityScale(), 0.0f);
    EXPECT_TRUE(player.GetComponent<PlayerJump>()->activateDoubleJump);
    EXPECT_FALSE(PlayerStates::IsRaised(PlayerStatesEnum::IsUnderWater));
}

TEST_F(WaterTest, LeavingTheWaterWhileFlyingKeepsTheFlightsJumps) {
    for (bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "flying" : "not flying");
        Pool();
        GameObject& player = Swimmer("Player", 6.0f, 0.0f);
        Step(3);
        // Set after the player has entered, so it is the leaving that has to look at the flag and
        // keep the unlimited jumps.
        PlayerPowers::startTimerToDisablePowerToFly = flying;
        player.transform().setPosition({20, 5, 0});
        Step(2);
        EXPECT_EQ(player.GetComponent<PlayerJump>()->noLimitOfJumps, flying);
        EXPECT_FLOAT_EQ(player.GetComponent<PlayerHorizontalMovement>()->velocity, 6.0f);
        // The flag is static and outlives the player, so it is reset here to keep it from reaching
        // other tests.
        PlayerPowers::startTimerToDisablePowerToFly = false;
        engine->DestroyImmediate(player);
    }
}

} // namespace
