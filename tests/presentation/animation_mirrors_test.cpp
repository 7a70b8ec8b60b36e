#include <string>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "enemies/enemy.h"
#include "mounts/dismount_of_player.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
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
    /// An inactive object tagged `tag` with an animator; the caller adds its mirror and activates it.
    GameObject& Animated(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& object = AddObject(name, tag);
        object.SetActive(false);
        std::string error;
        object.AddComponent<Animator>().controller = platform::AnimatorController::Get("Walker", error);
        EXPECT_TRUE(error.empty()) << error;
        return object;
    }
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
    RunFrames(2);
    EXPECT_TRUE(Param(hero, "Walking")) << "the value stays until the next refresh";
    RunFor(0.075f);
    EXPECT_FALSE(Param(hero, "Walking"));
}

TEST_F(AnimationMirrorsTest, TheLaterOfTwoRowsWithOneNameWinsAndAWeaponCategoryOutOfRangeReadsFalse) {
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& hero = Animated("Hero", "Player");
    auto& mirror = hero.AddComponent<AnimatorManagerOfPlayer>();
    mirror.playerStates = {PlayerStatesEnum::PlayerIsMovingInXAxis, PlayerStatesEnum::PlayerIsCrouchedDown,
                           PlayerStatesEnum::PlayerAttackWithWeapon, PlayerStatesEnum::PlayerIsUsingSpecificWeaponCategory};
    mirror.selectedCategoryOfAttack = {0, 0, 99};
    mirror.parameterNames = {"Walking", "Walking", "Hurt", "Hurt"};
    hero.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Param(hero, "Walking"));
    EXPECT_FALSE(Param(hero, "Hurt"));
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u) << "the short category list is reported once";
    EXPECT_TRUE(platform::Log::Contains("'Hero'"));
}

TEST_F(AnimationMirrorsTest, AShortParameterListIsOneErrorAndTheRowsBeforeItStillWork) {
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& hero = Animated("Hero", "Player");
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
    hero.SetActive(false);
    EXPECT_TRUE(Param(hero, "Walking"));
}

TEST_F(AnimationMirrorsTest, AMountMirrorsOnlyWhileRiddenAndRunsOneRoutineAcrossRides) {
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& slime = Animated("Slime", "Mount");
    auto& mirror = PlayerMirror(slime);
    slime.SetActive(true);
    RunFor(0.2f);
    EXPECT_FALSE(mirror.enabled()) << "a mount's mirror waits for a rider";

    for (int ride = 0; ride < 3; ++ride) {
        mirror.setEnabled(true);
        RunFor(0.2f);
        EXPECT_FALSE(Param(slime, "Walking")) << "not the ridden mount";
        DismountOfPlayer::currentMount = &slime;
        RunFor(0.1f);
        EXPECT_TRUE(Param(slime, "Walking"));
        DismountOfPlayer::currentMount = nullptr;
        mirror.setEnabled(false);
        SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, ride % 2 == 0);
    }
    DismountOfPlayer::currentMount = &slime;
    mirror.setEnabled(true);
    // With a single routine the parameter is written once in each 75 ms; two would write it twice.
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, false);
    RunFrames(1);
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    RunFrames(3);
    EXPECT_FALSE(Param(slime, "Walking"));
}

TEST_F(AnimationMirrorsTest, TheEnemyMirrorWaitsOneIntervalAndNeedsAnEnemy) {
    GameObject& beetle = Animated("Beetle");
    auto& states = beetle.AddComponent<Enemy>();
    auto& mirror = beetle.AddComponent<AnimatorManagerOfEnemy>();
    mirror.enemyStates = {EnemyStatesEnum::EnemyIsMoving, EnemyStatesEnum::EnemyLoseHealthPoint};
    mirror.parameterNames = {"Walking", "Hurt"};
    beetle.SetActive(true);
    states.SetStateValue(EnemyStatesEnum::EnemyIsMoving, true);
    RunFrames(2);
    EXPECT_FALSE(Param(beetle, "Walking"));
    RunFor(0.075f);
    EXPECT_TRUE(Param(beetle, "Walking"));

    GameObject& statue = Animated("Statue");
    statue.AddComponent<AnimatorManagerOfEnemy>().enemyStates = {EnemyStatesEnum::EnemyIsMoving};
    statue.SetActive(true);
    RunFor(0.5f);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("AnimatorManagerOfEnemy on 'Statue': the object has no Enemy"));
}

TEST_F(AnimationMirrorsTest, ATriggerMirrorRaisesTheParameterOfTheFirstPlaceOfATagWhileItOverlaps) {
    world.setGravity({0.0f, 0.0f});
    GameObject& door = Animated("Door");
    door.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    auto& mirror = door.AddComponent<AnimatorManagerOnTrigger>();
    mirror.tags = {"Enemy", "Player", "Player"};
    mirror.parameterNames = {"Hurt", "Walking", "Hurt"};
    door.SetActive(true);

    GameObject& visitor = AddObject("Visitor", "Player");
    visitor.transform().setPosition({5.0f, 0.0f, 0.0f});
    visitor.AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
    visitor.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
    RunFrames(2);
    EXPECT_FALSE(Param(door, "Walking"));
    visitor.transform().setPosition({0.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_TRUE(Param(door, "Walking"));
    EXPECT_FALSE(Param(door, "Hurt"));
    visitor.transform().setPosition({5.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(Param(door, "Walking"));
}

TEST_F(AnimationMirrorsTest, UnequalTagAndNameListsAreOneErrorNamingTheObject) {
    GameObject& door = Animated("Door");
    door.AddComponent<AnimatorManagerOnTrigger>().tags = {"Player"};
    door.SetActive(true);
    RunFrames(1);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("AnimatorManagerOnTrigger on 'Door'"));
}

} // namespace
