/*
 * Drives small motion components through simulated frames and compares the rotations, scales,
 * positions and time scale they leave behind with figures worked out by hand. A test sets the
 * public fields of a component, runs a number of frames and reads the result back from the
 * transform, the component or the global clock. The tests with a touch in them pair a trigger zone
 * at the origin with a gravity-free player, who is moved or switched on and off to enter and
 * leave. Frame counts are chosen so that each check falls inside one phase of a motion, so a
 * changed speed or wait means working the counts out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "motion/constant_rotation_in_z.h"
#include "motion/follow_object.h"
#include "motion/rotation_changer.h"
#include "motion/scale_changer_y_axis.h"
#include "motion/time_scale_effect.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scenes/scene_manager.h"
#include "support/saved_data_test.h"

namespace {

using platform::GameObject;
using platform::Rigidbody2D;
using platform::Time;
using platform::Vector3;

class MotionsTest : public testing_support::SavedDataTest {
protected:
    // Runs before each test body, so the physics world is in place when the boxes and bodies that
    // the contact tests rely on are created.
    MotionsTest() { platform::PhysicsWorld::Install(*engine); }

    /// A player body without gravity at `x`, tagged "Player".
    GameObject& Player(float x) {
        GameObject& player = GameObject::Create("Player");
        player.tag = "Player";
        player.transform().setPosition({x, 0, 0});
        // Without gravity the player stays where a test puts it, so it enters or leaves a zone
        // just when the test moves or toggles it.
        player.AddComponent<Rigidbody2D>().setGravityScale(0.0f);
        player.AddComponent<platform::BoxCollider2D>();
        return player;
    }

    /// A trigger box 2 wide at the origin.
    GameObject& Zone(const char* name) {
        GameObject& zone = GameObject::Create(name);
        zone.AddComponent<platform::BoxCollider2D>().setSize({2.0f, 2.0f});
        zone.GetComponent<platform::BoxCollider2D>()->setIsTrigger(true);
        return zone;
    }

    // The angle is read in the range 0 to 360: a turn to -90 comes back as 270, which the rotation
    // checks rely on.
    static float Z(const GameObject& object) { return object.transform().eulerAngles().z; }
};

TEST_F(MotionsTest, ASpinnerTurnsAHundredDegreesPerSecondPerUnitOfVelocity) {
    GameObject& saw = GameObject::Create("Saw");
    auto& spin = saw.AddComponent<ConstantRotationInZ>();
    spin.objectToRotate = &saw.transform();
    spin.velocityToRotate = 1.0f;
    // 30 frames of 0.01 s make 0.3 s, and 0.3 s at 100 degrees per second is 30 degrees.
    RunFrames(30, 0.01f);
    EXPECT_NEAR(Z(saw), 30.0f, 0.01f);
}

TEST_F(MotionsTest, RotationChangerTurnsTwiceWhenInstantAndEasesTheShortWayToANegativeTarget) {
    GameObject& door = GameObject::Create("Door");
    auto& changer = door.AddComponent<RotationChanger>();
    changer.objectToRotate = &door.transform();
    changer.newValues = {0, 0, 30};
    changer.rotateInstantly = true;
    changer.RotateObject();
    // An instant turn adds newValues to the present angle: 0 + 30 + 30 = 60. Were it a target
    // angle, the second call would leave the door at 30.
    changer.RotateObject();
    EXPECT_NEAR(Z(door), 60.0f, 0.01f);

    for (auto type : {RotationChanger::RotationType::MoveTowards, RotationChanger::RotationType::Lerp}) {
        SCOPED_TRACE(type == RotationChanger::RotationType::Lerp ? "Lerp" : "MoveTowards");
        // Each pass starts from 0 again; otherwise it would begin at the 60 of the instant turns
        // or at the 270 of the pass before.
        door.transform().setEulerAngles({0, 0, 0});
        changer.rotateInstantly = false;
        changer.rotationType = type;
        // The speed is read differently by the two modes: degrees per second for MoveTowards, an
        // easing rate for Lerp, hence the two values.
        changer.velocityToRotate = type == RotationChanger::RotationType::Lerp ? 5.0f : 90.0f;
        changer.newValues = {0, 0, -90};
        changer.RotateObject();
        RunFrames(30);
        // At 90 degrees per second, 30 frames of 1/60 s turn the door by 45, so clockwise it reads
        // 315. Going the long way round it would read 45 and fail.
        EXPECT_GT(Z(door), 180.0f) << "it turns clockwise, not the long way round";
        RunFrames(300);
        EXPECT_FALSE(changer.startTimer) << "a target of -90 is reached at 270";
        EXPECT_NEAR(Z(door), 270.0f, 0.06f);
    }
}

TEST_F(MotionsTest, ASquashBlockSquashesOnContactHoldsSpringsBackAndOnlyThenCanSquashAgain) {
    GameObject& block = Zone("Squash");
    auto& squash = block.AddComponent<ScaleChangerYAxis>();
    squash.tagsThatCanActivates = {"Player"};
    squash.objectToScaler = &block.transform();
    squash.newScaleInY = 0.25f;
    squash.velocityToScaler = 3.0f;
    squash.recoverScale = true;
    squash.timeToKeepScale = 0.5f;
    squash.velocityToRecoverScale = 1.0f;
    GameObject& player = Player(0.0f);
    // Shrinking from 1 to 0.25 at 3 per second takes 0.25 s, or 15 frames. After 20 frames the
    // block is therefore in its hold of 0.5 s, which lasts until about frame 45.
    RunFrames(20);
    EXPECT_NEAR(block.transform().localScale().y, 0.25f, 0.021f);
    EXPECT_TRUE(squash.startTimerOfKeepScale);

    // Switching the player off and on ends the contact and makes a new one. The second touch comes
    // at about frame 42, just before the hold runs out.
    player.SetActive(false);
    RunFrames(20);
    player.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(squash.startReduction) << "a touch while held does not start a new squash";
    // Recovery from 0.25 to 1 at 1 per second takes 45 frames, from about frame 45 to 90. This
    // check falls at frame 72, in the middle of it, and the last one at frame 132, well after it.
    RunFrames(30);
    EXPECT_TRUE(squash.startRecoverScale);
    RunFrames(60);
    EXPECT_FLOAT_EQ(block.transform().localScale().y, 1.0f);
}

TEST_F(MotionsTest, FollowersKeepTheirOffsetEasingOrAsAChild) {
    GameObject& target = GameObject::Create("Target");
    GameObject& easing = GameObject::Create("Easing");
    // Both followers are inactive while their fields are filled in, so they start with the target
    // and offsets already set.
    easing.SetActive(false);
    auto& follow = easing.AddComponent<FollowObject>();
    follow.targetToFollow = &target.transform();
    follow.followInX = true;
    follow.xSeparation = 2.0f;
    follow.movementMethod = FollowObject::MovementMethod::MoveTowards;
    follow.velocityToMove = 6.0f;
    easing.SetActive(true);
    GameObject& child = GameObject::Create("Child");
    child.SetActive(false);
    auto& glued = child.AddComponent<FollowObject>();
    glued.targetToFollow = &target.transform();
    glued.moveInstantly = glued.followInX = glued.followInY = true;
    glued.ySeparation = 1.0f;
    child.SetActive(true);

    target.transform().setPosition({5, 3, 0});
    // The goal is 5 + 2 = 7. Ten frames at 6 units per second cover 1 unit, and the 60 frames that
    // follow cover the other 6. As followInY is not set, y stays 0 although the target is at 3.
    RunFrames(10);
    EXPECT_NEAR(easing.transform().position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(easing.transform().position().y, 0.0f);
    RunFrames(60);
    EXPECT_NEAR(easing.transform().position().x, 7.0f, 1e-4f);
    EXPECT_EQ(child.transform().position(), (Vector3{5, 4, 0}));

    engine->DestroyImmediate(target);
    RunFrames(2);
    EXPECT_NEAR(easing.transform().position().x, 7.0f, 1e-4f) << "a follower whose target is gone stays";
}

TEST_F(MotionsTest, SlowMotionHalvesTimeAndThePhysicsStepAndEndsOnLeavingOrWhenTheZoneGoes) {
    GameObject& zone = Zone("SlowMotion");
    auto& slow = zone.AddComponent<TimeScaleEffect>();
    slow.newTimeVelocity = 0.5f;
    GameObject& player = Player(0.0f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // The physics step shrinks with the time scale, 0.02 * 0.5 = 0.01, so the number of steps per
    // real second stays the same.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);

    player.transform().setPosition({10, 0, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // The new value is set while the player is outside, so it takes effect on the next entry. A
    // value of 0 is raised to the minimum.
    slow.newTimeVelocity = 0.0f;
    player.transform().setPosition({0, 0, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), TimeScaleEffect::minimumTimeVelocity) << "time never stops in the zone";
    // The player is still inside, and no frame runs before the checks, so switching the zone off
    // has to restore the clock by itself.
    zone.SetActive(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(MotionsTest, SlowMotionDoesNotLeakIntoTheNextLevel) {
    WriteData("settings/game.json", R"({"firstScene": "Slow", "scenes": ["Slow", "Next"]})");
    WriteData("scenes/Slow.json", R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}, {"type": "TimeScaleEffect", "newTimeVelocity": 0.25}]},
        {"name": "Player", "tag": "Player", "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]}]})");
    WriteData("scenes/Next.json", R"({"objects": [{"name": "Plain"}]})");
    ASSERT_TRUE(platform::SceneManager::LoadScene("Slow"));
    RunFrames(3);
    // Confirms that slow motion is really on; otherwise the checks after the next load would pass
    // without showing anything.
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.25f);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Next"));
    // No frame runs after the load, so the clock must be back to normal by the time LoadScene
    // returns.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

} // namespace
