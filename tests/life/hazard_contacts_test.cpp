#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "life/player_life_increase_on_enter.h"
#include "life/player_life_reductor.h"
#include "persistence/player_stats.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/level_test.h"

namespace {

using Mode = PlayerLifeReductor::ActivatorOfAction;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

/// A player that glides along y = 0 without gravity, driven by its velocity, and hazards that
/// the physics world reports touching it: every hit and drain here comes through the engine's
/// contact hooks, as in a level.
class HazardContactsTest : public testing_support::LevelTest {
protected:
    HazardContactsTest() {
        platform::PhysicsWorld::Install(*engine);
        AddPlayer();
        body = player->GetComponent<platform::Rigidbody2D>();
        body->setGravityScale(0.0f);
        body->setFreezeRotation(true);
        player->AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
    }

    /// A hazard of `width` centred at x = 3: a trigger, or a solid wall the player bumps into.
    PlayerLifeReductor& AddHazard(Mode mode, bool trigger, float width = 1.0f) {
        platform::GameObject& hazard = AddObject("Hazard");
        hazard.transform().setPosition({3.0f, 0.0f, 0.0f});
        auto& collider = hazard.AddComponent<platform::BoxCollider2D>();
        collider.setSize({width, 2.0f});
        collider.setIsTrigger(trigger);
        auto& reductor = hazard.AddComponent<PlayerLifeReductor>();
        reductor.actionActivator = mode;
        reductor.healthToReduce = 1.0f;
        return reductor;
    }

    /// Drives the player at `speed` units a second along x for `frames` frames.
    void Glide(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            body->setVelocity({speed, 0.0f});
            RunFrames(1);
        }
    }

    /// Towards the hazard, until the player is inside the trigger or pressed against the wall.
    void Approach() { Glide(6.0f, 30); }
    /// Away from the hazard: backing off the wall, or on through the trigger and out.
    void Leave(bool trigger) { Glide(trigger ? 6.0f : -6.0f, 30); }

    platform::Rigidbody2D* body = nullptr;
};

struct OnceCase {
    const char* name;
    Mode mode;
    bool trigger;
    float healthWhileTouching;
};

void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }

class HazardHitTest : public HazardContactsTest, public testing::WithParamInterface<OnceCase> {};

// Each one-hit mode hurts on its own contact event, as the physics world delivers it.
TEST_P(HazardHitTest, HurtsOnceOnItsOwnContactEvent) {
    const OnceCase& c = GetParam();
    AddHazard(c.mode, c.trigger);
    Approach();
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), c.healthWhileTouching) << "while touching";
    Leave(c.trigger);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 2.0f) << "after leaving: one hit in all";
    EXPECT_GT(std::abs(body->position().x - 3.0f), 1.0f) << "the player really left the hazard";
}

INSTANTIATE_TEST_SUITE_P(Modes, HazardHitTest,
                         testing::Values(OnceCase{"TriggerEnter", Mode::OnTriggerEnter2D, true, 2.0f},
                                         OnceCase{"TriggerExit", Mode::OnTriggerExit2D, true, 3.0f},
                                         OnceCase{"CollisionEnter", Mode::OnCollisionEnter2D, false, 2.0f},
                                         OnceCase{"CollisionExit", Mode::OnCollisionExit2D, false, 3.0f}),
                         [](const testing::TestParamInfo<OnceCase>& info) { return std::string(info.param.name); });

struct DrainCase {
    const char* name;
    Mode mode;
    bool trigger;
};

void PrintTo(const DrainCase& c, std::ostream* os) { *os << c.name; }

class HazardDrainTest : public HazardContactsTest, public testing::WithParamInterface<DrainCase> {};

// A drain runs while the contact lasts and ends when the physics world reports its end.
TEST_P(HazardDrainTest, DrainsWhileTouchingAndStopsOnLeaving) {
    const DrainCase& c = GetParam();
    AddHazard(c.mode, c.trigger, c.trigger ? 4.0f : 1.0f);
    Approach();
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
    EXPECT_LT(PlayerStats::GetHealth(), 3.0f) << "drained while touching";
    Leave(c.trigger);
    Glide(0.0f, 1);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife)) << "the drain ended with the contact";
    const float left = PlayerStats::GetHealth();
    Glide(0.0f, 60);
    EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), left) << "nothing drained after leaving";
}

INSTANTIATE_TEST_SUITE_P(Modes, HazardDrainTest,
                         testing::Values(DrainCase{"TriggerStay", Mode::OnTriggerStay2D, true},
                                         DrainCase{"CollisionStay", Mode::OnCollisionStay2D, false}),
                         [](const testing::TestParamInfo<DrainCase>& info) { return std::string(info.param.name); });

// A heart that heals on touch stays in view for its delay, then goes.
TEST_F(HazardContactsTest, AHeartTakenStaysForItsDelayToDestroyThenGoes) {
    PlayerStats::SetHealth(2.0f);
    platform::GameObject& heart = AddObject("Heart");
    heart.transform().setPosition({3.0f, 0.0f, 0.0f});
    heart.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    auto& pickup = heart.AddComponent<PlayerLifeIncrease_OnEnter>();
    pickup.howManyIncrease = 1.0f;
    pickup.destroyItWhenGetIt = true;
    pickup.delayToDestroy = 0.5f;
    Approach();
    ASSERT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f) << "healed on touch";
    EXPECT_NE(platform::GameObject::Find("Heart"), nullptr) << "still there within its delay";
    Glide(0.0f, 30);
    EXPECT_EQ(platform::GameObject::Find("Heart"), nullptr) << "gone after its delay";
}

} // namespace
