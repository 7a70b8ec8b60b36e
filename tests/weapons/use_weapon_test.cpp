#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "catalogues/weapon_factory.h"

#include "core/ladders.h"
#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "enemies/enemy.h"
#include "enemies/target_detector.h"
#include "life/enemy_life_manager.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/text.h"
#include "support/combat_test.h"
#include "support/probe.h"
#include "weapons/bullet_of_weapon.h"
#include "weapons/use_weapon.h"

namespace {

using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;
using testing_support::CombatTest;

class UseWeaponTest : public CombatTest {
protected:
    UseWeaponTest() { AddGround(-30.0f, 30.0f); }

    // Shares its name with the saved inventory class. Before `::` the compiler ignores functions,
    // so Bullets::GetBulletsOfGun reads the saved count, while Bullets() gives the bullet objects
    // in the world.
    static std::vector<BulletOfWeapon*> Bullets() { return platform::FindObjectsOfType<BulletOfWeapon>(); }
    static size_t CountNamed(const std::string& name) {
        size_t count = 0;
        platform::Engine::current().ForEachObject(false, [&](platform::GameObject& object) { count += object.name == name ? 1 : 0; });
        return count;
    }
    /// Holds the fire control for `frames` frames, then lets go.
    void HoldFire(int frames) {
        // Pressed before the frames run, so the first of them already sees the control held; no
        // frame runs after the release.
        Press(Fire);
        RunFrames(frames);
        Release(Fire);
    }
    void TapFire() { HoldFire(1); }
    bool Attacking(int category) const { return PlayerStates::GetAttackCategoryStateValue(category) == true; }
};

TEST_F(UseWeaponTest, AGunFiresFromTheMuzzleSpendsSavedBulletsAndKillsAnEnemyThroughItsContacts) {
    UseWeapon& gun = AddArmedPlayer(0.0f, Gun);
    EnemyLifeManager& enemy = AddEnemy("Beetle", 4.0f, 2.0f);
    const platform::Handle<platform::GameObject> alive(&enemy.gameObject());
    ASSERT_TRUE(gun.instantiatedWeapon);
    EXPECT_EQ(gun.instantiatedWeapon->transform().parent(), gun.weaponPosition.get()) << "held in the hand";
    EXPECT_TRUE(PlayerStates::GetStateOfUseOfWeaponCategory(1) == true);

    RunFrames(12);
    TapFire();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets().front()->GetComponent<platform::Rigidbody2D>()->velocity().x, 10.0f, 1e-3f);
    EXPECT_EQ(CountNamed("TestFlash"), 1u) << "a muzzle flash";
    EXPECT_EQ(Bullets::GetBulletsOfGun(Gun), 4);
    EXPECT_TRUE(Attacking(1));
    // Two life points take two bullets: the first hit leaves 1, and its bullet goes at the
    // contact, so it cannot hit again on later frames.
    RunFrames(20);
    EXPECT_FLOAT_EQ(enemy.currentLife, 1.0f) << "hit once";
    EXPECT_TRUE(Bullets().empty()) << "the bullet stopped at the enemy";
    EXPECT_EQ(CountNamed("TestFlash"), 0u);
    EXPECT_FALSE(Attacking(1));

    RunFrames(10);
    TapFire();
    RunFrames(30);
    EXPECT_FALSE(alive) << "the second hit killed it";
    EXPECT_EQ(Bullets::GetBulletsOfGun(Gun), 3);
}

// Holding the control for 6 frames from the start gives no shot. After the wait, 60 frames of
// holding use up all five bullets, and 30 more do not bring the count below 0.
TEST_F(UseWeaponTest, ShotsKeepTheirTimeAndStopWhenTheGunIsEmpty) {
    AddArmedPlayer(0.0f, Gun);
    HoldFire(6);
    EXPECT_TRUE(Bullets().empty()) << "no attack during the first time between shots";
    RunFrames(12);
    HoldFire(60);
    EXPECT_EQ(Bullets::GetBulletsOfGun(Gun), 0) << "five shots in a second at 0.2 s apart, then empty";
    HoldFire(30);
    EXPECT_EQ(Bullets::GetBulletsOfGun(Gun), 0);
}

TEST_F(UseWeaponTest, OverlappingDelayedShotsNeverFireFromAnEmptyGun) {
    UseWeapon& gun = AddArmedPlayer(0.0f, SlowGun);
    RunFrames(12);
    Press(Fire);
    RunFrames(1);
    EXPECT_EQ(gun.timerToNextShot, 0.0f) << "accepted";
    // The timer counts up from the last accepted shot. Without a second acceptance it would stand
    // near 0.2 after these 12 frames, so a value under 0.1 shows that it began again.
    RunFrames(12);
    EXPECT_LT(gun.timerToNextShot, 0.1f) << "accepted again at 0.2 s: the bullet of the first is not made yet";
    RunFrames(30);
    Release(Fire);
    RunFrames(20);
    // The accepted shots wait for their bullets while the saved count is 1. The first takes it,
    // and a later one finds the gun empty when its turn comes.
    EXPECT_EQ(Bullets::GetBulletsOfGun(SlowGun), 0) << "never below 0";
    EXPECT_EQ(Bullets().size(), 1u) << "one bullet from one bullet";
}

TEST_F(UseWeaponTest, AShotWaitingForItsBulletIsDroppedWhenTheWeaponChanges) {
    // Three bullets rule out an empty gun as the reason for no shot. The count is still 3 at the
    // end because a bullet is spent when it is made, not when the control is pressed.
    UseWeapon& gun = AddArmedPlayer(0.0f, SlowGun, [](UseWeapon&) { Bullets::SetBulletsToGun(SlowGun, 3); });
    RunFrames(12);
    TapFire();
    gun.ChangeWeapon(Gun);
    RunFrames(30);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Bullets::GetBulletsOfGun(SlowGun), 3) << "nothing spent";
}

TEST_F(UseWeaponTest, FacingLeftTheMuzzleTurnsAndTheBulletAndFlashGoLeft) {
    UseWeapon& gun = AddArmedPlayer(0.0f, Gun);
    SetState(PlayerStatesEnum::PlayerDirectionIsRight, false);
    SetState(PlayerStatesEnum::PlayerDirectionIsLeft, true);
    RunFrames(12);
    TapFire();
    EXPECT_EQ(gun.weaponDirection, TarnEnumerations::DirectionsXAxisEnum::Left);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets().front()->GetComponent<platform::Rigidbody2D>()->velocity().x, -10.0f, 1e-3f);
    EXPECT_EQ(Bullets().front()->weaponDirection, TarnEnumerations::DirectionsXAxisEnum::Left);
}

// A gun raised in the hand shoots as high whichever way its user faces: the muzzle turned left
// mirrors the tilt, so a gun raised 10 degrees shoots 10 degrees above the horizon both ways.
TEST_F(UseWeaponTest, ARaisedGunShootsAsHighFacingLeftAsFacingRight) {
    constexpr float tilt = 10.0f;
    UseWeapon& gun = AddArmedPlayer(0.0f, Gun);
    gun.instantiatedWeapon->transform().setLocalEulerAngles({0.0f, 0.0f, tilt});
    const auto shotVelocity = [&](bool left) {
        SetState(PlayerStatesEnum::PlayerDirectionIsRight, !left);
        SetState(PlayerStatesEnum::PlayerDirectionIsLeft, left);
        RunFrames(60);
        for (BulletOfWeapon* bullet : Bullets()) engine->DestroyImmediate(bullet->gameObject());
        TapFire();
        const std::vector<BulletOfWeapon*> shots = Bullets();
        return shots.size() == 1 ? shots.front()->GetComponent<platform::Rigidbody2D>()->velocity() : platform::Vector2(0.0f);
    };
    const float up = 10.0f * std::sin(glm::radians(tilt));
    const float along = 10.0f * std::cos(glm::radians(tilt));
    const platform::Vector2 right = shotVelocity(false);
    EXPECT_NEAR(right.x, along, 1e-2f);
    EXPECT_NEAR(right.y, up, 1e-2f);
    const platform::Vector2 left = shotVelocity(true);
    EXPECT_NEAR(left.x, -along, 1e-2f);
    EXPECT_NEAR(left.y, up, 1e-2f);
}

// The blade is off in the frame of the tap, on 4 frames later and off again 10 after that. In that
// time it takes 2 of the near enemy's 5 life, a single hit.
TEST_F(UseWeaponTest, AMeleeStrikeSwitchesItsColliderOnAfterTheDelayAndOffAfterTheAttackAndHurtsAndKillsWhatItReaches) {
    UseWeapon& sword = AddArmedPlayer(0.0f, Sword);
    EnemyLifeManager& near = AddEnemy("Near", 1.2f, 5.0f);
    EnemyLifeManager& far = AddEnemy("Far", 4.0f, 5.0f);
    auto* blade = sword.instantiatedWeapon->GetComponentInChildren<platform::Collider2D>(true);
    ASSERT_NE(blade, nullptr);
    RunFrames(20);
    EXPECT_FALSE(blade->enabled());
    TapFire();
    EXPECT_TRUE(Attacking(2));
    EXPECT_FALSE(blade->enabled()) << "not before the delay";
    RunFrames(4);
    EXPECT_TRUE(blade->enabled());
    RunFrames(10);
    EXPECT_FALSE(blade->enabled()) << "off once the attack is over";
    EXPECT_FLOAT_EQ(near.currentLife, 3.0f);
    EXPECT_FLOAT_EQ(far.currentLife, 5.0f) << "out of reach";

    // The handle is taken while the enemy lives, as `near` must not be used once it is killed. Its
    // life goes from 3 to 1, and the last strike takes the rest.
    const platform::Handle<platform::GameObject> alive(&near.gameObject());
    for (int strike = 0; strike < 2; ++strike) {
        RunFrames(20);
        TapFire();
    }
    RunFrames(20);
    EXPECT_FALSE(alive) << "the third strike killed it";
}

TEST_F(UseWeaponTest, AGrenadeBouncesThenExplodesHurtingOnlyWhatIsInsideItsRadius) {
    AddArmedPlayer(0.0f, GrenadeThrower);
    EnemyLifeManager& inside = AddEnemy("Inside", 3.5f, 10.0f);
    EnemyLifeManager& outside = AddEnemy("Outside", 9.0f, 10.0f);
    RunFrames(35);
    TapFire();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets::GetBulletsOfGun(GrenadeThrower), 2);
    RunFrames(10);
    ASSERT_EQ(Bullets().size(), 1u) << "still flying";
    BulletOfWeapon& grenade = *Bullets().front();
    // The countdown of this grenade starts at its first contact, not at its creation. The
    // reference is good only until more frames run, since the explosion destroys the grenade.
    EXPECT_FALSE(grenade.grenadeIsActivated) << "not before its first contact";
    RunFrames(70);
    EXPECT_TRUE(Bullets().empty()) << "exploded";
    EXPECT_FLOAT_EQ(inside.currentLife, 5.0f);
    EXPECT_FLOAT_EQ(outside.currentLife, 10.0f);
}

// Bodies at rest fall asleep; a strike's collider or a blast that appears by them still hurts.
TEST_F(UseWeaponTest, AStrikeAndABlastHurtEnemiesThatRestedLongEnoughToFallAsleep) {
    struct Case {
        const char* what;
        int weapon;
        float enemyX;
        int framesAfterTheAttack;
    };
    const Case cases[] = {
        {"sword", Sword, 1.2f, 15},
        {"grenade", GrenadeThrower, 3.5f, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddArmedPlayer(0.0f, c.weapon);
        EnemyLifeManager& enemy = AddEnemy("Resting", c.enemyX, 10.0f);
        RunFrames(150);
        ASSERT_FALSE(player->GetComponent<platform::Rigidbody2D>()->IsAwake());
        ASSERT_FALSE(enemy.GetComponent<platform::Rigidbody2D>()->IsAwake());
        TapFire();
        RunFrames(c.framesAfterTheAttack);
        EXPECT_LT(enemy.currentLife, 10.0f);
        engine->DestroyImmediate(*player);
        engine->DestroyImmediate(enemy.gameObject());
    }
}

// -1 is the regular way to unarm the user and logs no error. 9 is no weapon of the catalogue: it
// also ends as -1, but with one error, which the 30 frames after it do not repeat.
TEST_F(UseWeaponTest, ChangingToNoWeaponOrAWeaponOutsideTheCatalogueLeavesTheUserUnarmed) {
    UseWeapon& gun = AddArmedPlayer(0.0f, Gun);
    const platform::Handle<platform::GameObject> held = gun.instantiatedWeapon;
    gun.ChangeWeapon(-1);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), -1);
    EXPECT_FALSE(PlayerStates::GetStateOfUseOfWeaponCategory(1) == true) << "no category is in use";
    EXPECT_TRUE(held) << "the old weapon stays in the hand";
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u);

    gun.ChangeWeapon(9);
    EXPECT_EQ(gun.weaponToUse, -1);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), -1);
    RunFrames(30);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("weapon 9 does not exist"));
}

TEST_F(UseWeaponTest, TheCountShowsAfterEveryShotAndInfiniteWeaponsShowTheirText) {
    platform::GameObject& label = AddObject("Bullets");
    auto& text = label.AddComponent<platform::Text>();
    // The label comes first because these settings point to its text. The format 00 gives two
    // digits, so 5 shows as 05.
    UseWeapon& user = AddArmedPlayer(0.0f, Gun, [&](UseWeapon& u) {
        u.showBulletQuantity = true;
        u.textOfBullets = &text;
        u.formatBulletQuantity = "00";
        u.textInfiniteBullets = "no limit";
    });
    EXPECT_EQ(text.text, " 05");
    RunFrames(12);
    TapFire();
    EXPECT_EQ(text.text, " 04");
    user.ChangeWeapon(Sword);
    EXPECT_EQ(text.text, "no limit");
}

TEST_F(UseWeaponTest, StoppedByAnAttackTheMovementComesBackOnlyWhenNoOtherHoldIsTaken) {
    const std::optional<HoldReason> others[] = {std::nullopt, HoldReason::Ride, HoldReason::Ladder, HoldReason::LevelEnd};
    for (const std::optional<HoldReason>& other : others) {
        SCOPED_TRACE(other ? platform::EnumName(*other) : "nothing else");
        PlayerHorizontalMovement* movement = nullptr;
        AddArmedPlayer(0.0f, Sword, [&](UseWeapon& u) { movement = &u.gameObject().AddComponent<PlayerHorizontalMovement>(); });
        auto& owner = AddObject("Other").AddComponent<testing_support::Probe>();
        RunFrames(20);
        TapFire();
        EXPECT_TRUE(MovementHolds::IsHeld(*movement));
        if (other) MovementHolds::Take(*movement, owner, *other);
        RunFrames(20);
        EXPECT_EQ(MovementHolds::IsHeld(*movement), other.has_value());
        engine->DestroyImmediate(owner.gameObject());
        EXPECT_FALSE(MovementHolds::IsHeld(*movement)) << "a hold ends with its owner";
        engine->DestroyImmediate(*player);
    }
}

// A ladder grabbed within the stop after a strike: both hold the walking, and leaving the
// ladder after the stop has passed gives it back.
TEST_F(UseWeaponTest, AStrikeJustBeforeALadderLeavesThePlayerFreeToWalkOnceOffTheLadder) {
    AddGround(-10.0f, 30.0f);
    platform::GameObject& zone = AddObject("Ladder");
    zone.transform().setPosition({0.0f, 1.5f, 0.0f});
    auto& box = zone.AddComponent<platform::BoxCollider2D>();
    box.setSize({1.0f, 3.0f});
    box.setIsTrigger(true);
    auto& ladder = zone.AddComponent<Ladders>();
    ladder.velocityToGoUp = 4.0f;
    ladder.controlToGoUp = Climb;
    ladder.controlToGoDown = Climb;
    ladder.controlToGoLeft = ladder.controlToGoRight = Climb;
    AddArmedPlayer(0.0f, Sword, [](UseWeapon& u) {
        auto& walking = u.gameObject().AddComponent<PlayerHorizontalMovement>();
        walking.velocity = 5.0f;
        walking.canMoveToRight = true;
        walking.inputControlToRight = Walk;
    });
    RunFrames(30);
    TapFire();
    Press(Climb);
    RunFrames(1);
    ASSERT_TRUE(PlayerStates::IsRaised(PlayerStatesEnum::PlayerInLadder)) << "on the ladder within the stop";
    RunFrames(90);
    Release(Climb);
    ASSERT_FALSE(PlayerStates::IsRaised(PlayerStatesEnum::PlayerInLadder)) << "climbed out of the top";
    RunFrames(120);
    const float x = Position(*player).x;
    Press(Walk);
    RunFrames(60);
    Release(Walk);
    EXPECT_GT(Position(*player).x, x + 3.0f);
}

// The change control goes round the owned weapons in the catalogue's order, past guns without
// bullets while something else can attack, and the HUD names the weapon in hand.
TEST_F(UseWeaponTest, TheChangeControlTakesTheNextOwnedWeaponThatCanAttack) {
    struct Case {
        const char* what;
        std::vector<int> owned;
        std::vector<int> emptyGuns;
        int holding;
        int next;
    };
    const Case cases[] = {
        {"an empty thrower goes back round to the gun", {Gun, Sword, GrenadeThrower}, {GrenadeThrower}, GrenadeThrower, Gun},
        {"past an empty gun to the sword", {Gun, Sword, GrenadeThrower}, {Gun}, GrenadeThrower, Sword},
        {"past what is not owned", {Gun, SlowGun}, {}, Gun, SlowGun},
        {"only empty guns besides: the next one all the same", {Gun, Sword}, {Gun}, Sword, Gun},
        {"nothing else owned: it stays", {Sword}, {}, Sword, Sword},
        {"unarmed: the first owned", {GrenadeThrower}, {}, WeaponFactory::noWeapon, GrenadeThrower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int weapon : {Gun, Sword, GrenadeThrower, SlowGun}) Weapons::DeleteWeaponOfInventory(weapon);
        for (int weapon : c.owned) Weapons::SetWeaponToInventory(weapon);
        platform::Text* name = nullptr;
        UseWeapon& user = AddArmedPlayer(0.0f, c.holding, [&](UseWeapon& u) {
            u.inputControlToChangeWeapon = ChangeWeapon;
            name = &AddObject("WeaponName").AddComponent<platform::Text>();
            u.textOfWeaponName = name;
        });
        for (int weapon : {Gun, GrenadeThrower, SlowGun}) Bullets::SetBulletsToGun(weapon, 2);
        for (int weapon : c.emptyGuns) Bullets::SetBulletsToGun(weapon, 0);
        Press(ChangeWeapon);
        RunFrames(2);
        Release(ChangeWeapon);
        EXPECT_EQ(user.weaponToUse, c.next);
        EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), c.next);
        EXPECT_EQ(name->text, c.next == WeaponFactory::noWeapon ? "" : std::string(WeaponFactory::instance().GetWeaponName(c.next)));
        RunFrames(2);
        EXPECT_EQ(user.weaponToUse, c.next) << "one press, one change";
        engine->DestroyImmediate(*player);
    }
}

// An empty gun neither fires nor shows an attack: no attack animation, no shot sound.
TEST_F(UseWeaponTest, AnEmptyGunRaisesNoAttackFlagAndFiresNothing) {
    AddArmedPlayer(0.0f, Gun);
    Bullets::SetBulletsToGun(Gun, 0);
    RunFrames(20);
    bool attacked = false;
    Press(Fire);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        attacked = attacked || Attacking(1);
    }
    Release(Fire);
    EXPECT_FALSE(attacked);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Bullets::GetBulletsOfGun(Gun), 0);
}

TEST_F(UseWeaponTest, AnExceptionStateBlocksAttacksAndNoLongerOnceTheObjectIsBackWithoutIt) {
    UseWeapon& gun = AddArmedPlayer(0.0f, Gun, [](UseWeapon& u) {
        u.enablePlayerStatesExceptions = true;
        u.playerStatesExceptions = {PlayerStatesEnum::PlayerInLadder};
    });
    SetState(PlayerStatesEnum::PlayerInLadder, true);
    RunFrames(20);
    HoldFire(20);
    EXPECT_TRUE(Bullets().empty()) << "on a ladder";

    // The state ends while the object is off. Switched on again, the weapon must scan the states
    // anew; otherwise the old exception would still block the shot.
    player->SetActive(false);
    SetState(PlayerStatesEnum::PlayerInLadder, false);
    RunFrames(10);
    player->SetActive(true);
    HoldFire(2);
    EXPECT_EQ(Bullets().size(), 1u) << "the scan started again with the object";
    EXPECT_FALSE(gun.someExceptionEnabled);
}

TEST_F(UseWeaponTest, AnEnemyGunFiresAtALocatedTargetAndNeverReadsTheControl) {
    AddArmedPlayer(-5.0f, -1);
    UseWeapon* turretGun = nullptr;
    AddEnemy("Turret", 3.0f, 5.0f, [&](platform::GameObject& turret) {
        auto& zone = platform::GameObject::Create("Zone", &turret.transform());
        auto& box = zone.AddComponent<platform::BoxCollider2D>();
        box.setIsTrigger(true);
        // The zone is centred on the turret at 3 and 20 wide, so it reaches from -7 to 13 and
        // takes in the player at -5.
        box.setSize({20.0f, 3.0f});
        auto& detector = zone.AddComponent<TargetDetector>();
        detector.tagsOfTargets = {"Player"};
        auto& hand = platform::GameObject::Create("Hand", &turret.transform());
        hand.transform().setLocalPosition({-0.7f, 0.0f, 0.0f});
        turretGun = &turret.AddComponent<UseWeapon>();
        turretGun->usedBy = UseWeapon::UsedBy::Enemy;
        turretGun->weaponPosition = &hand.transform();
        turretGun->weaponTypeToUse = UseWeapon::WeaponTypeToUse::UseSpecificWeapon;
        turretGun->weaponToUse = Sword;
        // Set although the enemy does not read it, so that holding Fire at the end proves
        // something.
        turretGun->inputControl = Fire;
        turretGun->automaticShootingWithTarget = true;
        turretGun->targetDetector = &detector;
    });
    const Enemy& states = *turretGun->GetComponent<Enemy>();
    int attackingFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        attackingFrames += states.GetStateValue(EnemyStatesEnum::EnemyAttack) ? 1 : 0;
    }
    EXPECT_TRUE(turretGun->targetDetector->locatedTarget);
    EXPECT_GT(attackingFrames, 0) << "struck at the target by itself";

    turretGun->automaticShootingWithTarget = false;
    // Lets a strike that is still under way end before the control is held.
    RunFrames(30);
    HoldFire(30);
    EXPECT_FALSE(states.GetStateValue(EnemyStatesEnum::EnemyAttack)) << "an enemy ignores the control";
}

} // namespace
