#include <gtest/gtest.h>

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "life/enemy_life_manager.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/ui/text.h"
#include "support/combat_test.h"
#include "weapons/bullet_of_weapon.h"
#include "weapons/obtain_bullets_on_trigger.h"
#include "weapons/obtain_weapon_on_trigger.h"
#include "weapons/show_quantity_of_bullets.h"
#include "weapons/show_unlocked_weapons.h"
#include "weapons/use_weapon.h"

namespace {

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;
using testing_support::CombatTest;

class BulletsAndPickupsTest : public CombatTest {
protected:
    BulletsAndPickupsTest() { AddGround(-30.0f, 30.0f); }

    /// A copy of the bullet template `name` at `position`, handed `bulletType` and its grenade data.
    BulletOfWeapon& Throw(const std::string& name, platform::Vector3 position, float maxDistance, BulletData::Type bulletType,
                          const std::string& explosion = "") {
        // The name must resolve to a template that carries a BulletOfWeapon at its root, as both
        // lookups are dereferenced at once.
        const platform::GameObject* original = platform::TemplateReference{name}.Resolve();
        platform::GameObject& copy = engine->Instantiate(*original, position, platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        auto& bullet = *copy.GetComponent<BulletOfWeapon>();
        bullet.SetBulletData({}, DirectionsXAxisEnum::Right, maxDistance, bulletType, 0.1f, BulletData::ActivationMode::WhenItIsInstantiated,
                             {explosion});
        // The reference dies with the bullet, so tests that run frames afterwards keep a Handle to
        // it.
        return bullet;
    }

    /// A pickup zone at `x` on the ground carrying `T`.
    template <class T>
    T& AddPickup(float x) {
        platform::GameObject& pickup = AddObject("Pickup");
        pickup.transform().setPosition({x, 0.5f, 0.0f});
        pickup.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        return pickup.AddComponent<T>();
    }

    /// The player walks into whatever stands at `x`.
    void WalkTo(float x) {
        // Sets the player down there in one step; the frames after it let physics notice the
        // overlap and the pickup act.
        player->transform().setPosition({x, 0.5f, 0.0f});
        RunFrames(3);
    }
};

TEST_F(BulletsAndPickupsTest, ABulletGoesAfterItsDistanceAndAGrenadeWithoutExplosionGoesQuietlyAfterOneError) {
    const platform::Handle<BulletOfWeapon> spent(&Throw("TestBullet", {0.0f, 3.0f, 0.0f}, 0.0f, BulletData::Type::NormalBullet));
    RunFrames(1);
    EXPECT_FALSE(spent) << "a distance of 0 is reached on the first frame";

    // A range of 30 is too long to end this one, so its own countdown must: after 12 frames it is
    // gone, with one error in the log and not one per frame.
    const platform::Handle<BulletOfWeapon> dud(&Throw("TestGrenade", {0.0f, 3.0f, 0.0f}, 30.0f, BulletData::Type::Grenade));
    RunFrames(12);
    EXPECT_FALSE(dud);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("BulletOfWeapon on 'TestGrenade': the grenade has no explosion template"));

    // This grenade has an explosion template and hangs above an enemy with 10 life, of which the
    // blast takes 5.
    const platform::Handle<BulletOfWeapon> live(&Throw("TestGrenade", {0.0f, 1.6f, 0.0f}, 30.0f, BulletData::Type::Grenade, "TestExplosion"));
    EnemyLifeManager& enemy = AddEnemy("Beetle", 0.5f, 10.0f);
    RunFrames(12);
    EXPECT_FALSE(live);
    EXPECT_FLOAT_EQ(enemy.currentLife, 5.0f) << "counting down from its creation, it exploded over the enemy";
}

TEST_F(BulletsAndPickupsTest, ABulletFiredLeftLeavesAMirroredImpact) {
    UseWeapon& gun = AddArmedPlayer(0.0f, CombatTest::Gun);
    AddEnemy("Beetle", -3.0f, 10.0f);
    SetState(PlayerStatesEnum::PlayerDirectionIsRight, false);
    SetState(PlayerStatesEnum::PlayerDirectionIsLeft, true);
    RunFrames(15);
    Press(Fire);
    RunFrames(1);
    Release(Fire);
    ASSERT_EQ(gun.weaponDirection, DirectionsXAxisEnum::Left);
    platform::GameObject* impact = nullptr;
    // Looks after each frame, for at most 30, so the test needs no exact time of flight and also
    // catches an impact that lasts only briefly.
    for (int frame = 0; frame < 30 && !impact; ++frame) {
        RunFrames(1);
        impact = platform::GameObject::Find("TestImpact");
    }
    ASSERT_NE(impact, nullptr);
    EXPECT_LT(impact->transform().localScale().x, 0.0f);
}

TEST_F(BulletsAndPickupsTest, AWeaponPickupGrantsOnceEvenWhenThePlayerOverlapsItTwice) {
    UseWeapon& user = AddArmedPlayer(-5.0f, CombatTest::Gun);
    // The second collider makes the player enter the zone twice. One grant brings 5 bullets to 10;
    // a grant for each collider would make 15.
    player->AddComponent<platform::CircleCollider2D>().setRadius(0.3f);
    auto& pickup = AddPickup<ObtainWeapon_OnTrigger>(2.0f);
    pickup.gunToObtain = CombatTest::Gun;
    pickup.addBulletsIfItHaveTheGun = true;
    const platform::Handle<platform::GameObject> present(&pickup.gameObject());
    RunFrames(1);
    WalkTo(2.0f);
    EXPECT_EQ(Bullets::GetBulletsOfGun(CombatTest::Gun), 10) << "5 and 5 more, once for both colliders";
    EXPECT_FALSE(present);
    EXPECT_EQ(user.weaponToUse, CombatTest::Gun);
}

// The weapon in use and the inventory are saved apart: the first becomes the sword, while the
// second does not list it, as it is for this level only.
TEST_F(BulletsAndPickupsTest, PuttingAWeaponInTheHandSavesItEvenForThisLevelOnly) {
    UseWeapon& user = AddArmedPlayer(-5.0f, CombatTest::Gun);
    auto& pickup = AddPickup<ObtainWeapon_OnTrigger>(2.0f);
    pickup.gunToObtain = CombatTest::Sword;
    pickup.placeToPlayer = true;
    pickup.useOnlyForThisLevel = true;
    WalkTo(2.0f);
    EXPECT_EQ(user.weaponToUse, CombatTest::Sword);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), CombatTest::Sword);
    EXPECT_FALSE(Weapons::IsWeaponInInventory(CombatTest::Sword));
}

// Each case offers 7 bullets. With the slow gun in hand, which is on the exception list, or with
// no weapon (-1), they go to gunIfException, the grenade thrower. When bulletsToGunThatIsUsing is
// off, the expected gun of -1 matches none of the four, so all must stay at 0.
TEST_F(BulletsAndPickupsTest, AmmunitionGoesToTheWeaponInUseOrItsStandIn) {
    struct Case {
        const char* what;
        int inHand;
        bool toWeaponInUse;
        int expectedGun;
    };
    const Case cases[] = {
        {"to the gun in the hand", CombatTest::Gun, true, CombatTest::Gun},
        {"unarmed, to the stand-in", -1, true, CombatTest::GrenadeThrower},
        {"an excepted weapon, to the stand-in", CombatTest::SlowGun, true, CombatTest::GrenadeThrower},
        {"to nobody: just consumed", CombatTest::Gun, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties all four, so whatever is counted at the end came from this case's pickup.
        for (int gun = 0; gun < 4; ++gun) Bullets::SetBulletsToGun(gun, 0);
        AddArmedPlayer(-5.0f, c.inHand);
        auto& pickup = AddPickup<ObtainBullets_OnTrigger>(2.0f);
        pickup.bulletsToGunThatIsUsing = c.toWeaponInUse;
        pickup.weaponExceptions = {CombatTest::SlowGun};
        pickup.gunIfException = CombatTest::GrenadeThrower;
        pickup.bulletsQuantity = 7;
        const platform::Handle<platform::GameObject> present(&pickup.gameObject());
        WalkTo(2.0f);
        EXPECT_FALSE(present);
        for (int gun = 0; gun < 4; ++gun) EXPECT_EQ(Bullets::GetBulletsOfGun(gun), gun == c.expectedGun ? 7 : 0) << gun;
        // The next case adds a player of its own; the pickup has already removed itself.
        engine->DestroyImmediate(*player);
    }
}

TEST_F(BulletsAndPickupsTest, TheUnlockedWeaponsDisplayShowsNoWeaponAgainOnceTheLastIsGone) {
    AddArmedPlayer(-5.0f, -1);
    platform::GameObject& gunIcon = AddObject("Gun icon");
    platform::GameObject& swordIcon = AddObject("Sword icon");
    platform::GameObject& noWeapon = AddObject("No weapon");
    auto& display = AddObject("Display").AddComponent<ShowUnlockedWeapons>();
    display.whatToShow = ShowUnlockedWeapons::OptionsToShowWeapons::EnableTheWeaponThatIsUsing;
    display.weaponsToShow = {{{CombatTest::Gun}, &gunIcon}, {{CombatTest::Sword}, &swordIcon}};
    display.enableObjectInException = true;
    display.objectToEnable = &noWeapon;

    Player::playerWeapon->ChangeWeapon(CombatTest::Sword);
    // Called by hand, so the check does not depend on when the display next updates itself.
    display.Refresh();
    EXPECT_FALSE(gunIcon.activeSelf());
    EXPECT_TRUE(swordIcon.activeSelf());
    EXPECT_FALSE(noWeapon.activeSelf());

    Player::playerWeapon->ChangeWeapon(-1);
    display.Refresh();
    EXPECT_FALSE(swordIcon.activeSelf());
    EXPECT_TRUE(noWeapon.activeSelf());
}

TEST_F(BulletsAndPickupsTest, TheBulletCountFollowsShotsWithinATenthOfASecond) {
    AddArmedPlayer(-5.0f, CombatTest::Gun);
    platform::GameObject& label = AddObject("Count");
    // Inactive until the weapon index is set, so the display starts on the right gun; it shows 5
    // as soon as it is switched on, before another frame runs.
    label.SetActive(false);
    label.AddComponent<platform::Text>();
    label.AddComponent<ShowQuantityOfBullets>().weaponToShowBullets.Index = CombatTest::Gun;
    label.SetActive(true);
    EXPECT_EQ(label.GetComponent<platform::Text>()->text, " 5");
    RunFrames(15);
    Press(Fire);
    RunFrames(1);
    Release(Fire);
    // One frame for the shot and these six are all the label gets to go from 5 to 4.
    RunFrames(6);
    EXPECT_EQ(label.GetComponent<platform::Text>()->text, " 4");
}

} // namespace
