/*
 * Checks the components that copy game state into Animator parameters: one for the player and
 * mounts, one for enemies and one for trigger overlaps. Each pairs a list of states or tags with a
 * list of parameter names by position. The state mirrors write at intervals of 75 ms, so the tests
 * run few enough frames to stay inside an interval or enough to pass it. Objects are built
 * inactive and switched on once their lists are filled, since activation starts the mirrors.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "enemies/enemy.h"
#include "mounts/dismount_of_player.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "presentation/animator_manager_of_enemy.h"
#include "presentation/animator_manager_of_player.h"
#include "presentation/animator_manager_on_trigger.h"
#include "support/combat_test.h"

namespace {

using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;
using platform::Animator;
using platform::GameObject;

/// Objects animated by the fixture controller "Walker" (parameters "Walking" and "Hurt").
class AnimationMirrorsTest : public testing_support::CombatTest {
protected:
    // Copies the controller and its sprite files into the test's data folder, where the controller
    // is looked up by name; this must happen before Animated is called.
    AnimationMirrorsTest() {
        for (const char* file : {"animations/Walker.json", "sprites/frames.json", "sprites/frames.png"}) {
            // Binary mode keeps the bytes of the PNG unchanged on platforms that translate line
            // ends.
            std::ifstream in(testing_support::FixturePath(file), std::ios::binary);
            WriteData(file, std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }

    /// An inactive object tagged `tag` with an animator; the caller adds its mirror and activates it.
    GameObject& Animated(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& object = AddObject(name, tag);
        // The object is switched off before it gets components, so that no mirror starts with
        // empty lists.
        object.SetActive(false);
        std::string error;
        object.AddComponent<Animator>().controller = platform::AnimatorController::Get("Walker", error);
        EXPECT_TRUE(error.empty()) << error;
        return object;
    }
    // Row i of one list belongs to row i of the other: movement drives "Walking" and a lost health
    // point drives "Hurt".
    AnimatorManagerOfPlayer& PlayerMirror(GameObject& object) {
        auto& mirror = object.AddComponent<AnimatorManagerOfPlayer>();
        mirror.playerStates = {PlayerStatesEnum::PlayerIsMovingInXAxis, PlayerStatesEnum::PlayerLoseHealthPoint};
        mirror.parameterNames = {"Walking", "Hurt"};
        return mirror;
    }
    static bool Param(GameObject& object, const char* name) { return object.GetComponent<Animator>()->GetBool(name); }
    /// Frames of 1/60 s for `seconds`.
    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(AnimationMirrorsTest, ThePlayerMirrorWritesAtOnceThenEvery75Milliseconds) {
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& hero = Animated("Hero", "Player");
    PlayerMirror(hero);
    hero.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Param(hero, "Walking")) << "the first refresh comes before the first frame's wait";

    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, false);
    // Two frames are about 33 ms, still inside the interval that began with the first write. The
    // five frames below bring the total to about 117 ms.
    RunFrames(2);
    EXPECT_TRUE(Param(hero, "Walking")) << "the value stays until the next refresh";
    RunFor(0.075f);
    EXPECT_FALSE(Param(hero, "Walking"));
}

TEST_F(AnimationMirrorsTest, TheLaterOfTwoRowsWithOneNameWinsAndAWeaponCategoryOutOfRangeReadsFalse) {
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& hero = Animated("Hero", "Player");
    auto& mirror = hero.AddComponent<AnimatorManagerOfPlayer>();
    // Rows are written in order, so "Walking" first gets true from the movement and then false
    // from the crouch that is not on.
    mirror.playerStates = {PlayerStatesEnum::PlayerIsMovingInXAxis, PlayerStatesEnum::PlayerIsCrouchedDown,
                           PlayerStatesEnum::PlayerAttackWithWeapon, PlayerStatesEnum::PlayerIsUsingSpecificWeaponCategory};
    // Three entries serve four states. The third row asks for category 99, which does not exist
    // and reads false; the fourth row has no entry at all and causes the log line counted below.
    mirror.selectedCategoryOfAttack = {0, 0, 99};
    mirror.parameterNames = {"Walking", "Walking", "Hurt", "Hurt"};
    hero.SetActive(true);
    // Half a second holds several refreshes, so a report made at every refresh would be counted
    // more than once.
    RunFor(0.5f);
    EXPECT_FALSE(Param(hero, "Walking"));
    EXPECT_FALSE(Param(hero, "Hurt"));
    const auto& lines = platform::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogLine& line) { return line.text.find("no entry in categoryOfWeaponSelected") != std::string::npos; }),
              1)
        << "the short category list is reported once";
}

TEST_F(AnimationMirrorsTest, AShortParameterListIsOneErrorAndTheRowsBeforeItStillWork) {
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& hero = Animated("Hero", "Player");
    // Two states now share one name. The first row can still be written, while the second has no
    // parameter and is reported once over all the refreshes.
    PlayerMirror(hero).parameterNames = {"Walking"};
    hero.SetActive(true);
    RunFor(0.5f);
    EXPECT_TRUE(Param(hero, "Walking"));
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("AnimatorManagerOfPlayer on 'Hero'"));
}

TEST_F(AnimationMirrorsTest, DeactivatingThePlayerWritesTheParametersOneLastTime) {
    GameObject& hero = Animated("Hero", "Player");
    PlayerMirror(hero);
    hero.SetActive(true);
    RunFrames(1);
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    // No frame runs between the change of state and the deactivation, so the periodic refresh
    // cannot have written the value.
    hero.SetActive(false);
    EXPECT_TRUE(Param(hero, "Walking"));
}

TEST_F(AnimationMirrorsTest, AMountMirrorsOnlyWhileRiddenAndRunsOneRoutineAcrossRides) {
    GameObject& slime = Animated("Slime", "Mount");
    auto& mirror = PlayerMirror(slime);
    slime.SetActive(true);
    RunFor(0.2f);
    EXPECT_FALSE(mirror.enabled()) << "a mount's mirror waits for a rider";
    // The baseline is taken while the mirror is off; each ride may add one routine to it and must
    // give it back.
    const size_t routinesOnFoot = engine->routineCount();

    for (int ride = 0; ride < 3; ++ride) {
        SCOPED_TRACE(ride);
        // The rides alternate between moving, standing and moving, so the wanted value differs
        // from the one left by the ride before. On the first ride that is the parameter's initial
        // false.
        const bool moving = ride % 2 == 0;
        SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, moving);
        // Being enabled is not enough: for these 0.2 s several refreshes are due, but the slime is
        // not yet the current mount and nothing may be written.
        mirror.setEnabled(true);
        RunFor(0.2f);
        EXPECT_EQ(Param(slime, "Walking"), !moving) << "not the ridden mount: the last ride's value stays";
        DismountOfPlayer::currentMount = &slime;
        RunFor(0.1f);
        EXPECT_EQ(Param(slime, "Walking"), moving);
        EXPECT_EQ(engine->routineCount(), routinesOnFoot + 1);
        DismountOfPlayer::currentMount = nullptr;
        mirror.setEnabled(false);
        // The frame gives the stopped routine time to leave the engine's count; without that,
        // rides would seem to pile up routines.
        RunFrames(1);
        EXPECT_EQ(engine->routineCount(), routinesOnFoot);
    }
}

TEST_F(AnimationMirrorsTest, TheEnemyMirrorWaitsOneIntervalAndNeedsAnEnemy) {
    GameObject& beetle = Animated("Beetle");
    auto& states = beetle.AddComponent<Enemy>();
    auto& mirror = beetle.AddComponent<AnimatorManagerOfEnemy>();
    mirror.enemyStates = {EnemyStatesEnum::EnemyIsMoving, EnemyStatesEnum::EnemyLoseHealthPoint};
    mirror.parameterNames = {"Walking", "Hurt"};
    beetle.SetActive(true);
    states.SetStateValue(EnemyStatesEnum::EnemyIsMoving, true);
    // The state was already on before the first frame, so a mirror that wrote at once, as the
    // player's does, would show it here. After five more frames the first interval has passed.
    RunFrames(2);
    EXPECT_FALSE(Param(beetle, "Walking"));
    RunFor(0.075f);
    EXPECT_TRUE(Param(beetle, "Walking"));

    GameObject& statue = Animated("Statue");
    // The statue also lacks parameter names, but the missing Enemy is the only thing reported, and
    // only once in half a second.
    statue.AddComponent<AnimatorManagerOfEnemy>().enemyStates = {EnemyStatesEnum::EnemyIsMoving};
    statue.SetActive(true);
    RunFor(0.5f);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("AnimatorManagerOfEnemy on 'Statue': neither the object nor a parent has an Enemy"));
}

TEST_F(AnimationMirrorsTest, ATriggerMirrorRaisesTheParameterOfTheFirstPlaceOfATagWhileItOverlaps) {
    world.setGravity({0.0f, 0.0f});
    GameObject& door = Animated("Door");
    door.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    auto& mirror = door.AddComponent<AnimatorManagerOnTrigger>();
    // "Player" stands in places 1 and 2, counted from 0. The first of them decides, so the visitor
    // raises "Walking", and the "Hurt" of place 2 stays false.
    mirror.tags = {"Enemy", "Player", "Player"};
    mirror.parameterNames = {"Hurt", "Walking", "Hurt"};
    door.SetActive(true);

    GameObject& visitor = AddObject("Visitor", "Player");
    // The visitor starts 5 units away, clear of the door, so the parameter is first seen false
    // without an overlap.
    visitor.transform().setPosition({5.0f, 0.0f, 0.0f});
    visitor.AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
    visitor.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
    RunFrames(2);
    EXPECT_FALSE(Param(door, "Walking"));
    visitor.transform().setPosition({0.0f, 0.0f, 0.0f});
    // Moving the transform does not raise the parameter by itself; frames must run for physics to
    // notice the overlap, and again below for its end.
    RunFrames(2);
    EXPECT_TRUE(Param(door, "Walking"));
    EXPECT_FALSE(Param(door, "Hurt"));
    visitor.transform().setPosition({5.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(Param(door, "Walking"));
}

TEST_F(AnimationMirrorsTest, UnequalTagAndNameListsAreOneErrorNamingTheObject) {
    GameObject& door = Animated("Door");
    // One tag against no names: the mismatch is reported within the first frame, without waiting
    // for something to touch the door.
    door.AddComponent<AnimatorManagerOnTrigger>().tags = {"Player"};
    door.SetActive(true);
    RunFrames(1);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("AnimatorManagerOnTrigger on 'Door'"));
}

} // namespace
