#pragma once

#include <string>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"
#include "platform/render/sprite_library.h"

namespace platform {
class Image;
class Text;
class Transform;
}
class Enemy;
class TargetDetector;
struct WeaponData;

/// Lets a character (the player, an enemy or a rideable mount) hold and use a weapon of the
/// weapon catalogue: it puts the weapon in the hand, fires a gun or strikes with a melee
/// weapon from an attack control or at a located target, keeps the time between attacks and
/// the bullet count, points the muzzle the way the user faces, can stop the user while it
/// attacks, publishes the attack in the user's state table and keeps the weapon displays.
class UseWeapon : public platform::Behaviour {
public:
    /// Whose state table is written and whose facing is read.
    PLATFORM_NESTED_ENUM(UsedBy, Player = 0, Enemy = 1, Mount = 2);
    /// The weapon held at the start: the saved weapon in use, or `weaponToUse`.
    PLATFORM_NESTED_ENUM(WeaponTypeToUse, UseTheSavedWeapon = 0, UseSpecificWeapon = 1);

    UsedBy usedBy = UsedBy::Player;
    /// The hand: weapons are created at it and attached to it.
    platform::Handle<platform::Transform> weaponPosition;
    WeaponTypeToUse weaponTypeToUse = WeaponTypeToUse::UseTheSavedWeapon;
    /// The weapon number to start with for `UseSpecificWeapon`; at run time the weapon held
    /// (-1 for none).
    int weaponToUse = 0;
    /// Attack whenever `targetDetector` has located a target.
    bool automaticShootingWithTarget = false;
    platform::Handle<TargetDetector> targetDetector;
    /// The attack control.
    int inputControl = 0;
    /// The control that takes the next owned weapon (-1 for none).
    int inputControlToChangeWeapon = -1;
    bool showGunImage = false;
    platform::Handle<platform::Image> uIOfGun;
    bool showBulletImage = false;
    platform::Handle<platform::Image> uIOfBullet;
    /// Shown in `uIOfBullet` while a melee weapon is held.
    platform::SpriteRef iconIfUseMeleeWeapon;
    bool showBulletQuantity = false;
    platform::Handle<platform::Text> textOfBullets;
    /// Numeric pattern of the count, after one space.
    std::string formatBulletQuantity;
    /// Shown instead of a count for a weapon with infinite bullets.
    std::string textInfiniteBullets;
    /// Shows the name of the weapon in hand (empty while unarmed).
    platform::Handle<platform::Text> textOfWeaponName;
    bool enablePlayerStatesExceptions = false;
    /// While any of these player states is raised, the user cannot attack.
    std::vector<TarnEnumerations::PlayerStatesEnum> playerStatesExceptions;

    static void Reflect(platform::Reflection<UseWeapon>& r);

    /// Some exception state was raised at the last scan.
    bool someExceptionEnabled = false;
    platform::Handle<Enemy> enemyStates;
    /// The way the muzzle points.
    TarnEnumerations::DirectionsXAxisEnum weaponDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
    /// The hand's local Euler angles at the start.
    platform::Vector3 originalRotationOfWeapon{0.0f};
    /// Seconds since the last shot or strike.
    float timerToNextShot = 0.0f;
    /// The weapon object in the hand.
    platform::Handle<platform::GameObject> instantiatedWeapon;
    float timerToDisableCollider = 0.0f;
    bool startTimerToDisableCollider = false;
    bool startTimerToStopMovement = false;
    float timerForStoppingTime = 0.0f;
    bool startTimerForDelayOfAttak = false;
    float timerForDelayOfAttack = 0.0f;

    /// Puts weapon `weaponNumber` in the hand, or none with -1. A number outside the weapon
    /// catalogue is an error and means no weapon.
    void ChangeWeapon(int weaponNumber);
    /// Puts the next owned weapon in the hand (see `NextOwnedWeapon`).
    void ChangeToNextWeapon();
    /// Redraws the weapon icon, the bullet icon, the bullet count and the weapon's name.
    void RefreshUIWeapon();
    /// Fires the gun when the time between shots has passed and bullets are left.
    void ShootBullet();
    /// Points the muzzle the way the user faces.
    void ChangeBulletDirection(TarnEnumerations::DirectionsXAxisEnum direction);
    /// Gives the user its movement back once the stopping time after an attack has passed.
    void ReturnMovementTimer();
    /// Switches a melee weapon's collider on once the delay after a strike has passed.
    void DelayToAttack();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    const WeaponData* CurrentWeapon() const;
    platform::Transform* Muzzle() const;
    bool FacesLeft() const;
    bool FacesRight() const;
    bool TargetLocated() const;
    void SetAttackFlag(bool raised);
    void ApplySavingTypeOfBullets() const;
    void PutInHand(const WeaponData& weapon);
    void UseMeleeWeapon(const WeaponData& weapon);
    void SwitchOffMeleeColliderWhenDone(const WeaponData& weapon);
    void UseGun(const WeaponData& weapon);
    void StopMovement(const WeaponData& weapon);
    void HoldStill(platform::Behaviour* movement);
    void RestartExceptionsCheck();
    platform::Routine CheckStatesExceptions();
    /// One accepted shot: after the delay, the bullet of `weaponNumber` leaves from `weapon`,
    /// unless the hand holds something else by then or the gun is empty.
    platform::Routine DelayBeforeShotActivation(int weaponNumber, platform::Handle<platform::GameObject> weapon, float delay);
    void FireBullet(const WeaponData& weapon, platform::Transform& muzzle);

    bool m_started = false;
    platform::RoutineId m_exceptionsRoutine = 0;
};
