/*
 * Drives a jump component with a simulated control and checks the vertical speed and the shared
 * state flags that result. `Jumper` builds a player and keeps its component in `jump`, `MoveTo`
 * places it and lets a physics step update the ground test, and `PressJump` reports the speed
 * after a tap. Tests with several rows destroy the previous player first, because players share
 * one ground, one control and the static state table. `Jumper` resets that table, so a test must
 * set flags after calling it. The last test builds its player from scene JSON and clicks buttons
 * instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/ui/ui_event_system.h"
#include "player_test_support.h"

namespace {

using namespace player_testing;

// Must differ from the -2 that `PressJump` starts with, or a jump could not be told from a press
// that did nothing.
constexpr float jumpForce = 8.0f;
/// Where the unit box stands on the ground, and a place high in the air.
const Vector3 onGround{0.0f, 0.5f, 0.0f};
const Vector3 inTheAir{0.0f, 20.0f, 0.0f};

// Holds one player at a time through `jump`, which stays null until the first build; loops test it
// before destroying the previous player.
class PlayerJumpTest : public PlayerTest {
protected:
    PlayerJumpTest() { Ground(0.0f); }

    /// A player with a movement and a jump that `configure` sets up, standing on the ground.
    GameObject& Jumper(const std::function<void(PlayerJump&)>& configure = {}, bool withMovement = true) {
        // The table is rebuilt with each player, so a flag raised by one row, such as the second
        // jump, cannot leak into the next.
        return Character([&](GameObject& character) {
            PlayerStates::InicializeStates();
            if (withMovement) character.AddComponent<PlayerHorizontalMovement>();
            GameObject& feet = GameObject::Create("Feet", &character.transform());
            // Half a unit below the player's centre puts the ground test at y 0 when the player
            // stands at `onGround`, and at 19.5 when it is at `inTheAir`.
            feet.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
            jump = &character.AddComponent<PlayerJump>();
            jump->groundChecker = &feet.transform();
            jump->jumpForce = jumpForce;
            jump->inputControl = Jump;
            // Runs last, so a test's settings override the fixture's. The movement already exists
            // here unless it was declined, which lets a test configure it too.
            if (configure) configure(*jump);
        }, Vector2(onGround));
    }

    /// Puts the player at `place`, moving down, and runs a physics step so the ground test sees it.
    void MoveTo(const Vector3& place) {
        // Moving the transform alone leaves `isGrounded` as it was; the step at the end refreshes
        // it. The downward speed keeps the player from looking as if it were rising from a jump.
        jump->transform().setPosition(place);
        Body(jump->gameObject()).setVelocity({0.0f, -2.0f});
        RunFrames(1, Time::fixedDeltaTime());
    }
    /// Presses the jump control for one frame and tells the vertical speed after it (-2 when
    /// nothing jumped in the air).
    float PressJump() {
        // Resetting the speed before each tap makes every result independent of the last: a second
        // 8 in a row is a new jump, not what was left of the first. The exact comparisons with -2
        // hold only while nothing else, such as gravity, changes the speed during the tap.
        Body(jump->gameObject()).setVelocityY(-2.0f);
        Tap(Jump, Time::fixedDeltaTime());
        return Body(jump->gameObject()).velocity().y;
    }

    PlayerJump* jump = nullptr;
};

TEST_F(PlayerJumpTest, NewJumpHoldsItsDefaults) {
    // Built directly, without a game object, so these are the values of the fields themselves
    // before any start-up step can change them.
    const PlayerJump fresh;
    EXPECT_EQ(fresh.radiusOfGroundChecker, 0.3f);
    EXPECT_EQ(fresh.jumpForce, 0.0f);
    EXPECT_EQ(fresh.inputControl, 0);
    // One expectation covers four fields: if any option were on, or the checker were set, the
    // whole expression would be true.
    EXPECT_FALSE(fresh.activateDoubleJump || fresh.noLimitOfJumps || fresh.jumpWithTheFirstTime || fresh.groundChecker);
    // The forgiving options are off.
    EXPECT_EQ(fresh.groundGraceTime, 0.0f);
    EXPECT_EQ(fresh.jumpBufferTime, 0.0f);
    // The factor multiplies the rising speed on release, so 1 leaves a jump uncut; zero would stop
    // it dead.
    EXPECT_EQ(fresh.jumpCutFactor, 1.0f);
}

TEST_F(PlayerJumpTest, TheGroundTestFollowsTheCircleAtTheFeet) {
    Jumper();
    RunFrames(2, Time::fixedDeltaTime());
    EXPECT_TRUE(jump->isGrounded);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsGrounded));
    MoveTo(inTheAir);
    EXPECT_FALSE(jump->isGrounded);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsGrounded));
    // Only the "Ground" layer counts.
    for (const char* layer : {"Default", "Ground"}) {
        // The ledge's centre lies at y 19 and the feet at 19.5. With the default radius of 0.3 the
        // ground circle reaches down to 19.2, so both ledges are equally near and the layer alone
        // decides.
        GameObject& ledge = GameObject::Create(std::string("Ledge on ") + layer);
        ledge.layer = Layers::NameToLayer(layer);
        ledge.transform().setPosition(inTheAir - Vector3(0.0f, 1.0f, 0.0f));
        ledge.AddComponent<BoxCollider2D>();
        // Repeats the placement because the ground test must run again after the ledge has
        // appeared.
        MoveTo(inTheAir);
        EXPECT_EQ(jump->isGrounded, std::string(layer) == "Ground") << layer;
        // Removed at once, since the next ledge goes to the same place and has to be tested alone.
        DestroyImmediate(&ledge);
    }
}

TEST_F(PlayerJumpTest, JumpRulesDecideWhichPressesJump) {
    struct Case {
        const char* rule;
        bool doubleJump, noLimit;
        // Vertical speed after: a press on the ground, then three presses in the air.
        float ground, air1, air2, air3;
    };
    // In the "double" row the ground press gives 8, the first air press 8 again, and the next two
    // leave -2 because the one air jump is spent. With both options on the results are the same,
    // so the double jump's limit holds.
    const Case cases[] = {
        {"single", false, false, jumpForce, -2.0f, -2.0f, -2.0f},
        {"double", true, false, jumpForce, jumpForce, -2.0f, -2.0f},
        {"no limit", false, true, jumpForce, jumpForce, jumpForce, jumpForce},
        {"double wins over no limit", true, true, jumpForce, jumpForce, -2.0f, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The old player would still answer the same control and write the same flags while the
        // new one is being tested.
        if (jump) DestroyImmediate(&jump->gameObject());
        Jumper([&](PlayerJump& j) {
            j.activateDoubleJump = c.doubleJump;
            j.noLimitOfJumps = c.noLimit;
        });
        MoveTo(onGround);
        EXPECT_EQ(PressJump(), c.ground);
        EXPECT_FALSE(State(PlayerStatesEnum::IsTheSecondJump));
        MoveTo(inTheAir);
        EXPECT_EQ(PressJump(), c.air1);
        // An air jump made under the no-limit rule does not count as a second jump, so the flag
        // follows `doubleJump` and not the speed.
        EXPECT_EQ(State(PlayerStatesEnum::IsTheSecondJump), c.doubleJump);
        EXPECT_EQ(PressJump(), c.air2);
        EXPECT_EQ(PressJump(), c.air3);
    }
}

TEST_F(PlayerJumpTest, LandingGivesBackTheAirJump) {
    Jumper([](PlayerJump& j) { j.activateDoubleJump = true; });
    MoveTo(inTheAir);
    EXPECT_EQ(PressJump(), jumpForce);
    // The air jump is spent and the player has not landed, so this press does nothing.
    EXPECT_EQ(PressJump(), -2.0f);
    MoveTo(onGround);
    // Checked before any new press: landing by itself clears both the component's mark and the
    // shared flag.
    EXPECT_FALSE(jump->isInDoubleJump);
    EXPECT_FALSE(State(PlayerStatesEnum::IsTheSecondJump));
    EXPECT_EQ(PressJump(), jumpForce);
    MoveTo(inTheAir);
    EXPECT_EQ(PressJump(), jumpForce);
    EXPECT_TRUE(State(PlayerStatesEnum::IsTheSecondJump));
}

TEST_F(PlayerJumpTest, WalkingOffALedgeTheOnePressInTheAirIsTheAirJump) {
    Jumper([](PlayerJump& j) { j.activateDoubleJump = true; });
    // No ground jump comes first, yet the press is still counted as the air jump and not as the
    // first of two.
    MoveTo(inTheAir);
    EXPECT_EQ(PressJump(), jumpForce);
    EXPECT_TRUE(State(PlayerStatesEnum::IsTheSecondJump));
    EXPECT_TRUE(jump->isInDoubleJump);
}

// Seconds in the air at a press after walking off: the step that left the ground, the steps
// waited, and the press's own step, 0.02 s each.
TEST_F(PlayerJumpTest, WithinTheGraceTimeAfterWalkingOffAPressIsAGroundJump) {
    struct Case {
        float grace;
        int stepsWaited;
        bool groundJump;
    };
    // Waiting 2 steps gives 1 + 2 + 1 = 4 steps, or 0.08 s, inside the 0.09 s grace. Waiting 3
    // gives 0.10 s, which is too late. With no grace even the shortest delay makes it an air jump.
    const Case cases[] = {{0.0f, 0, false}, {0.09f, 2, true}, {0.09f, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grace) + " after " + std::to_string(c.stepsWaited));
        if (jump) DestroyImmediate(&jump->gameObject());
        Jumper([&](PlayerJump& j) {
            j.activateDoubleJump = true;
            j.groundGraceTime = c.grace;
        });
        // The player has to be seen on the ground first, because the grace time counts from
        // leaving it.
        RunFrames(2, Time::fixedDeltaTime());
        MoveTo(inTheAir);
        RunFrames(c.stepsWaited, Time::fixedDeltaTime());
        // The double jump is on, so the press succeeds in every row and the speed cannot tell the
        // two kinds apart; the second-jump flag does that.
        EXPECT_EQ(PressJump(), jumpForce);
        EXPECT_EQ(State(PlayerStatesEnum::IsTheSecondJump), !c.groundJump);
        // A ground jump leaves the air jump for later.
        EXPECT_EQ(PressJump(), c.groundJump ? jumpForce : -2.0f);
    }
}

TEST_F(PlayerJumpTest, TheGraceTimeNeverFollowsAJump) {
    Jumper([](PlayerJump& j) { j.groundGraceTime = 0.09f; });
    RunFrames(2, Time::fixedDeltaTime());
    EXPECT_EQ(PressJump(), jumpForce);
    // Lifts the player off the ground after a real jump. The next press comes well within 0.09 s,
    // so it would jump if the grace time counted here; with no air jump allowed, the speed must
    // stay at -2.
    jump->transform().setPosition(inTheAir);
    RunFrames(1, Time::fixedDeltaTime());
    EXPECT_EQ(PressJump(), -2.0f);
}

// Seconds between a press in the air and the landing: one frame of 0.02 s per frame waited.
TEST_F(PlayerJumpTest, APressWithinTheBufferTimeBeforeLandingJumpsOnLanding) {
    struct Case {
        float buffer;
        int framesWaited;
        float cut;
        float speedOnLanding;
    };
    // Waiting 4 frames is 0.08 s, so the press is still remembered at landing; 5 frames is 0.10 s
    // and it has expired. Without a jump the ground stops the fall, hence 0. With a cut of 0.5 the
    // buffered jump starts at 8 and leaves 4.
    const Case cases[] = {
        {0.0f, 1, 1.0f, 0.0f},
        {0.09f, 4, 1.0f, jumpForce},
        {0.09f, 5, 1.0f, 0.0f},
        // The tap was let go before the landing: a short jump.
        {0.09f, 4, 0.5f, jumpForce * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buffer) + " after " + std::to_string(c.framesWaited) + " cut " + std::to_string(c.cut));
        if (jump) DestroyImmediate(&jump->gameObject());
        Jumper([&](PlayerJump& j) {
            j.jumpBufferTime = c.buffer;
            j.jumpCutFactor = c.cut;
        });
        MoveTo(inTheAir);
        // The press itself must do nothing in the air, so any speed seen later comes from the
        // buffer.
        EXPECT_EQ(PressJump(), -2.0f);
        RunFrames(c.framesWaited, Time::fixedDeltaTime());
        MoveTo(onGround);
        EXPECT_NEAR(Body(jump->gameObject()).velocity().y, c.speedOnLanding, 0.01f);
    }
}

TEST_F(PlayerJumpTest, LettingGoWhileAJumpRisesCutsItsSpeedOnce) {
    struct Case {
        const char* what;
        float cut;
        bool fromAJump;
        float speedBeforeLettingGo, speedAfter;
    };
    // A rising jump at 8 drops to 4 on release. A fall at -1 stays at -1, since halving it would
    // slow the fall, and a push upwards that no jump caused is left alone.
    const Case cases[] = {
        {"rising", 0.5f, true, jumpForce, jumpForce * 0.5f},
        {"no cut", 1.0f, true, jumpForce, jumpForce},
        {"falling", 0.5f, true, -1.0f, -1.0f},
        {"pushed up, not jumping", 0.5f, false, jumpForce, jumpForce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (jump) DestroyImmediate(&jump->gameObject());
        Jumper([&](PlayerJump& j) { j.jumpCutFactor = c.cut; });
        RunFrames(2, Time::fixedDeltaTime());
        // In the air, with neither an air jump nor a grace time, the press cannot start a jump, so
        // the upward speed set below is only a push.
        if (!c.fromAJump) jump->transform().setPosition(inTheAir);
        Press(Jump);
        RunFrames(3, Time::fixedDeltaTime());
        // Fixes the speed at the moment of release, whatever the jump had left by then.
        Body(jump->gameObject()).setVelocityY(c.speedBeforeLettingGo);
        RunFrames(1, Time::fixedDeltaTime());
        Release(Jump);
        RunFrames(1, Time::fixedDeltaTime());
        EXPECT_NEAR(Body(jump->gameObject()).velocity().y, c.speedAfter, 1e-4f);
        // Once per jump.
        Release(Jump);
        RunFrames(1, Time::fixedDeltaTime());
        // A second cut would show here as 2, from 8 * 0.5 * 0.5.
        EXPECT_NEAR(Body(jump->gameObject()).velocity().y, c.speedAfter, 1e-4f);
    }
}

TEST_F(PlayerJumpTest, AJumpReplacesTheVerticalSpeedAndKeepsTheHorizontalOne) {
    Jumper([](PlayerJump& j) { j.noLimitOfJumps = true; });
    MoveTo(inTheAir);
    // If the jump were added to the fall instead of replacing it, the result would be -22.
    Body(jump->gameObject()).setVelocity({3.0f, -30.0f});
    Tap(Jump, Time::fixedDeltaTime());
    EXPECT_EQ(Body(jump->gameObject()).velocity(), Vector2(3.0f, jumpForce));
}

TEST_F(PlayerJumpTest, OnALadderNoPressChangesTheVerticalSpeed) {
    Jumper([](PlayerJump& j) { j.noLimitOfJumps = true; });
    MoveTo(inTheAir);
    // Jumps are unlimited here, so the ladder flag is the one thing that can hold the press back.
    SetState(PlayerStatesEnum::PlayerInLadder, true);
    EXPECT_EQ(PressJump(), -2.0f);
}

TEST_F(PlayerJumpTest, WhenTheRunStartsWithAControlTheFirstPressOnlyStartsIt) {
    struct Case {
        bool startWithInput, jumpWithTheFirstTime;
        float firstPress;
    };
    // Just the first row swallows a press: the run waits for a control and the first press may not
    // jump as well. Unlimited jumps rule out other reasons for staying at -2.
    const Case cases[] = {{true, false, -2.0f}, {true, true, jumpForce}, {false, false, jumpForce}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startWithInput) + " " + std::to_string(c.jumpWithTheFirstTime));
        if (jump) DestroyImmediate(&jump->gameObject());
        Jumper([&](PlayerJump& j) {
            j.noLimitOfJumps = true;
            j.jumpWithTheFirstTime = c.jumpWithTheFirstTime;
            j.GetComponent<PlayerHorizontalMovement>()->startConstantVelocityWithInput = c.startWithInput;
        });
        MoveTo(inTheAir);
        EXPECT_EQ(PressJump(), c.firstPress);
        // Holds in every row, even where the run does not wait for a control.
        EXPECT_TRUE(jump->startedToRun);
        EXPECT_EQ(PressJump(), jumpForce);
    }
}

TEST_F(PlayerJumpTest, KeepsTheConfiguredRulesForWhoeverChangesThem) {
    Jumper([](PlayerJump& j) { j.activateDoubleJump = true; });
    // The configured rules are copied during start-up, so a frame has to pass before the fields
    // are changed; later changes must not reach the copies.
    RunFrames(1);
    jump->activateDoubleJump = false;
    jump->noLimitOfJumps = true;
    EXPECT_TRUE(jump->originalActivateDoubleJump);
    EXPECT_FALSE(jump->originalNoLimitOfJumps);
}

TEST_F(PlayerJumpTest, OnAMountItWaitsDisabledForARider) {
    Character([&](GameObject& character) {
        // Built without `Jumper` because the tag has to be in place before the components are
        // added.
        character.tag = "Mount";
        character.AddComponent<PlayerHorizontalMovement>();
        jump = &character.AddComponent<PlayerJump>();
    });
    RunFrames(1);
    EXPECT_FALSE(jump->enabled());
}

TEST_F(PlayerJumpTest, WithoutAMovementItSaysSoOnceAndEveryPressJumps) {
    Jumper({}, false);
    MoveTo(onGround);
    // The count is read after a frame has run, and covers everything logged so far, so another
    // component's error would break it too.
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("PlayerJump on 'Player': the object has no PlayerHorizontalMovement; every press jumps"));
    EXPECT_EQ(PressJump(), jumpForce);
}

TEST_F(PlayerJumpTest, WithoutABodyOrAGroundCheckerItSaysSoAndNeverCrashes) {
    PlayerStates::InicializeStates();
    GameObject& character = GameObject::Create("Bare");
    character.AddComponent<PlayerHorizontalMovement>();
    character.AddComponent<PlayerJump>().inputControl = Jump;
    RunFrames(2);
    // Frames before and after the press give every path a chance to use the absent body or
    // checker. Three errors in total, two from the jump and one from the movement, show that none
    // is repeated per frame.
    Tap(Jump);
    RunFrames(2);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 3u);
    EXPECT_TRUE(Log::Contains("PlayerJump on 'Bare': the object has no Rigidbody2D; it cannot jump"));
    EXPECT_TRUE(Log::Contains("PlayerJump on 'Bare': groundChecker is not set; it is never grounded"));
    EXPECT_TRUE(Log::Contains("PlayerHorizontalMovement on 'Bare': the object has no Rigidbody2D; it cannot move"));
}

} // namespace

namespace {

/// A scene file whose buttons drive the player without a control, as on-screen buttons do.
TEST_F(PlayerJumpTest, SceneButtonsBindTheJumpAndTheMovementOperations) {
    // The hero has no ground checker, so it is never grounded and needs unlimited jumps for the
    // button to work. Its jump force must equal the `jumpForce` constant compared below.
    constexpr const char* scene = R"({"objects": [
      {"name": "Hero", "tag": "Player", "position": [0, 0.5], "components": [
        {"type": "Rigidbody2D", "freezeRotation": true}, {"type": "BoxCollider2D"},
        {"type": "PlayerHorizontalMovement", "velocity": 5, "canMoveToRight": true},
        {"type": "PlayerJump", "jumpForce": 8, "noLimitOfJumps": true}]},
      {"name": "Jump Button", "components": [{"type": "Button", "onClick": [{"target": "Hero", "component": "PlayerJump", "method": "ActivateJump"}]}]},
      {"name": "Right Button", "components": [{"type": "Button", "onClick": [
        {"target": "Hero", "component": "PlayerHorizontalMovement", "method": "MovementRightStart"}]}]}
    ]})";
    PlayerStates::InicializeStates();
    std::vector<std::unique_ptr<GameObject>> roots;
    std::string error;
    // Stops the test on a failed build, since the steps after it rely on the objects being there.
    ASSERT_TRUE(SceneFile::Build(Json::parse(scene), "buttons.json", roots, error)) << error;
    // Ownership of the built objects passes to the engine's active scene; `roots` must not be used
    // afterwards.
    engine->AddRoots(engine->activeScene(), std::move(roots));
    RunFrames(1, Time::fixedDeltaTime());
    GameObject& hero = *GameObject::Find("Hero");

    ASSERT_TRUE(platform::UiEventSystem::Click(*GameObject::Find("Jump Button")));
    // No frame runs between click and check, so the operation has to set the speed during the
    // click itself.
    EXPECT_FLOAT_EQ(Body(hero).velocity().y, jumpForce);
    ASSERT_TRUE(platform::UiEventSystem::Click(*GameObject::Find("Right Button")));
    EXPECT_TRUE(PlayerStates::IsRaised(TarnEnumerations::PlayerStatesEnum::PlayerDirectionIsRight));
    EXPECT_GT(Body(hero).velocity().x, 0.0f);
}

} // namespace
