#include "weapons/use_weapon.h"

#include "catalogues/weapon_factory.h"
#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "enemies/ai_enemy_movement.h"
#include "enemies/ai_flying_enemy.h"
#include "enemies/enemy.h"
#include "enemies/target_detector.h"
#include "input/input_controls.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/language.h"
#include "platform/ui/text.h"
#include "weapons/bullet_of_weapon.h"
#include "weapons/next_weapon.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::WeaponInventory::Bullets;
using TarnSavedData::WeaponInventory::Weapons;

namespace {

/// The attack flag falls once this long has passed since the last attack.
constexpr float attackFlagSeconds = 0.1f;
constexpr float exceptionsScanSeconds = 0.1f;
constexpr const char* muzzleName = "BulletInstantiator";

/// The sprite renderer that gives a template its icon.
const platform::SpriteRenderer* IconOf(const platform::TemplateReference& reference) {
    const platform::GameObject* original = reference.Resolve();
    return original ? original->GetComponentInChildren<platform::SpriteRenderer>(true) : nullptr;
}

// A template without a sprite renderer leaves the image as it was.
void ShowIcon(platform::Image& image, const platform::TemplateReference& reference) {
    if (const platform::SpriteRenderer* icon = IconOf(reference)) {
        image.sprite = icon->sprite;
        image.color = icon->color;
    }
}

// Flips the present sign instead of setting one, so a second call undoes the first: 2 becomes -2,
// then 2 again.
void NegateScaleX(platform::Transform& transform) {
    platform::Vector3 scale = transform.localScale();
    scale.x = -scale.x;
    transform.setLocalScale(scale);
}

} // namespace

void UseWeapon::Reflect(platform::Reflection<UseWeapon>& r) {
    PLATFORM_FIELD(r, usedBy);
    PLATFORM_FIELD(r, weaponPosition);
    PLATFORM_FIELD(r, weaponTypeToUse);
    PLATFORM_FIELD(r, weaponToUse);
    PLATFORM_FIELD(r, automaticShootingWithTarget);
    PLATFORM_FIELD(r, targetDetector);
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, inputControlToChangeWeapon);
    PLATFORM_FIELD(r, showGunImage);
    PLATFORM_FIELD(r, uIOfGun);
    PLATFORM_FIELD(r, showBulletImage);
    PLATFORM_FIELD(r, uIOfBullet);
    PLATFORM_FIELD(r, iconIfUseMeleeWeapon);
    PLATFORM_FIELD(r, showBulletQuantity);
    PLATFORM_FIELD(r, textOfBullets);
    PLATFORM_FIELD(r, formatBulletQuantity);
    PLATFORM_FIELD(r, textInfiniteBullets);
    PLATFORM_FIELD(r, textOfWeaponName);
    PLATFORM_FIELD(r, enablePlayerStatesExceptions);
    PLATFORM_FIELD(r, playerStatesExceptions);
}

// Start ----------------------------------------------------------------------------------------

void UseWeapon::Start() {
    if (usedBy == UsedBy::Enemy) {
        enemyStates = GetComponent<Enemy>();
        if (!enemyStates) platform::Log::Error("UseWeapon on '" + name() + "': the object has no Enemy; it neither faces nor shows attacks");
    }
    if (!weaponPosition) platform::Log::Error("UseWeapon on '" + name() + "': weaponPosition is not set; no weapon is put in the hand");
    if (automaticShootingWithTarget && !targetDetector)
        platform::Log::Error("UseWeapon on '" + name() + "': targetDetector is not set; it never attacks by itself");
    // Comes before ChangeWeapon for two reasons: it reads the saved weapon, which ChangeWeapon
    // overwrites for a player, and the display refreshed there must already show the reset counts.
    ApplySavingTypeOfBullets();
    // Kept as the muzzle's local angles for facing right; ChangeBulletDirection puts them back.
    if (weaponPosition) originalRotationOfWeapon = weaponPosition->localEulerAngles();
    ChangeWeapon(weaponTypeToUse == WeaponTypeToUse::UseSpecificWeapon ? weaponToUse : Weapons::GetWeaponThatIsUsing());
    if (CompareTag(tags::mount)) setEnabled(false);
    // Until this is set, OnEnable leaves the exception scan alone, so the line below gives it its
    // first start.
    m_started = true;
    if (enablePlayerStatesExceptions) RestartExceptionsCheck();
}

void UseWeapon::ApplySavingTypeOfBullets() const {
    const WeaponFactory& factory = WeaponFactory::instance();
    switch (factory.savingTypeOfBullets) {
    case WeaponFactory::TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel: {
        const int saved = Weapons::GetWeaponThatIsUsing();
        // A saved number without a catalogue record resets nothing.
        if (const WeaponData* weapon = factory.GetWeapon(saved)) Bullets::SetBulletsToGun(saved, weapon->defaultBulletQuantity);
        break;
    }
    case WeaponFactory::TypeSave::RestartBulletsOfAllGunsWhenRestartLevel:
        for (int i = 0; i < factory.weaponCount(); ++i) Bullets::SetBulletsToGun(i, factory.weaponsData[static_cast<size_t>(i)].defaultBulletQuantity);
        break;
    case WeaponFactory::TypeSave::SaveTheQuantityOfBullets: break;
    }
}

// An object deactivated with an exception raised would otherwise keep the last scan for good:
// its routine ended with the deactivation.
void UseWeapon::OnEnable() {
    if (weaponToUse != WeaponFactory::noWeapon && usedBy != UsedBy::Enemy) RefreshUIWeapon();
    if (m_started && enablePlayerStatesExceptions) RestartExceptionsCheck();
}

void UseWeapon::RestartExceptionsCheck() {
    // Ends the earlier scan first, so that two do not run side by side.
    StopCoroutine(m_exceptionsRoutine);
    m_exceptionsRoutine = StartCoroutine(CheckStatesExceptions());
}

platform::Routine UseWeapon::CheckStatesExceptions() {
    for (;;) {
        if (!playerStatesExceptions.empty()) {
            // Lowered and settled without a wait in between, so Update sees only the finished
            // result of a scan. One raised state is enough.
            someExceptionEnabled = false;
            for (PlayerStatesEnum state : playerStatesExceptions) {
                if (PlayerStates::IsRaised(state)) {
                    someExceptionEnabled = true;
                    break;
                }
            }
        }
        co_await platform::WaitForSeconds{exceptionsScanSeconds};
    }
}

// Weapon in the hand ----------------------------------------------------------------------------

const WeaponData* UseWeapon::CurrentWeapon() const { return WeaponFactory::instance().GetWeapon(weaponToUse); }

void UseWeapon::ChangeWeapon(int weaponNumber) {
    const WeaponData* weapon = WeaponFactory::instance().GetWeapon(weaponNumber);
    if (!weapon) weaponNumber = WeaponFactory::noWeapon;
    weaponToUse = weaponNumber;
    if (usedBy == UsedBy::Player) {
        Weapons::SetWeaponThatIsUsing(weaponNumber);
        PlayerStates::SetStateValueForAllAttackCategories(false);
        // Unarmed, no category stays marked as in use.
        PlayerStates::SetStateOfUseOfWeaponCategory(weapon ? weapon->weaponCategory : 0, weapon != nullptr);
    }
    if (weapon) {
        if (platform::GameObject* old = instantiatedWeapon.get()) platform::Engine::current().Destroy(*old);
        instantiatedWeapon.reset();
        PutInHand(*weapon);
    }
    RefreshUIWeapon();
}

void UseWeapon::PutInHand(const WeaponData& weapon) {
    platform::Transform* hand = weaponPosition.get();
    const platform::GameObject* original = weapon.weaponGameObject.Resolve();
    if (!hand || !original) return;
    const bool facesLeft = FacesLeft();
    platform::Quaternion handRotation = hand->rotation();
    // For a turn in the plane only, negating z reverses the angle: 30 degrees becomes -30. The
    // negated x scale below completes the mirror image.
    if (facesLeft) handRotation.z = -handRotation.z;
    platform::GameObject& held =
        platform::Engine::current().Instantiate(*original, hand->position(), original->transform().rotation() * handRotation);
    if (facesLeft) NegateScaleX(held.transform());
    held.transform().SetParent(hand, true);
    instantiatedWeapon = &held;
}

// Null when the hand is empty or the weapon has no child of that name, so callers must check.
// Looked up afresh because ChangeWeapon replaces the weapon object.
platform::Transform* UseWeapon::Muzzle() const {
    const platform::GameObject* weapon = instantiatedWeapon.get();
    return weapon ? weapon->transform().Find(muzzleName) : nullptr;
}

void UseWeapon::ChangeToNextWeapon() {
    const int next = NextOwnedWeapon(weaponToUse);
    if (next != weaponToUse) ChangeWeapon(next);
}

void UseWeapon::RefreshUIWeapon() {
    const WeaponData* weapon = weaponToUse == WeaponFactory::noWeapon ? nullptr : CurrentWeapon();
    if (platform::Text* name = textOfWeaponName.get()) name->SetText(weapon ? std::string(WeaponFactory::instance().GetWeaponName(weaponToUse)) : std::string());
    if (!weapon) return;
    if (showGunImage && uIOfGun) ShowIcon(*uIOfGun, weapon->weaponGameObject);
    if (showBulletImage && uIOfBullet) {
        if (weapon->weaponType == WeaponFactory::WeaponType::MeleeWeapon) {
            uIOfBullet->sprite = iconIfUseMeleeWeapon;
            uIOfBullet->color = platform::Color{};
        } else if (const BulletData* bullet = WeaponFactory::instance().GetBullet(weapon->bulletToShoot)) {
            ShowIcon(*uIOfBullet, bullet->bulletGameObject);
        }
    }
    if (showBulletQuantity && textOfBullets) {
        textOfBullets->SetText(weapon->infiniteBullets ? textInfiniteBullets
                                                       : platform::FormatNumber(Bullets::GetBulletsOfGun(weaponToUse), " " + platform::Language::Translate(formatBulletQuantity)));
    }
}

// Each frame ------------------------------------------------------------------------------------

void UseWeapon::Update() {
    if (usedBy != UsedBy::Enemy && inputControlToChangeWeapon >= 0 && InputControls::GetControlDown(inputControlToChangeWeapon)) ChangeToNextWeapon();
    const WeaponData* weapon = weaponToUse == WeaponFactory::noWeapon ? nullptr : CurrentWeapon();
    if (!weapon) {
        // Unarmed after an attack that stopped the user: the stop still ends.
        if (startTimerToStopMovement) ReturnMovementTimer();
        return;
    }
    timerToNextShot += platform::Time::deltaTime();
    if (!enablePlayerStatesExceptions || !someExceptionEnabled) {
        if (weapon->weaponType == WeaponFactory::WeaponType::MeleeWeapon) {
            UseMeleeWeapon(*weapon);
        } else {
            UseGun(*weapon);
            if (instantiatedWeapon) {
                if (FacesLeft()) ChangeBulletDirection(DirectionsXAxisEnum::Left);
                else if (FacesRight()) ChangeBulletDirection(DirectionsXAxisEnum::Right);
            }
        }
    }
    if (startTimerToStopMovement) ReturnMovementTimer();
    if (startTimerForDelayOfAttak) DelayToAttack();
}

bool UseWeapon::FacesLeft() const {
    // An enemy user without an Enemy component faces neither way, so weaponDirection keeps its
    // value.
    if (usedBy == UsedBy::Enemy) return enemyStates && enemyStates->GetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft);
    return PlayerStates::IsRaised(PlayerStatesEnum::PlayerDirectionIsLeft);
}

bool UseWeapon::FacesRight() const {
    if (usedBy == UsedBy::Enemy) return enemyStates && enemyStates->GetStateValue(EnemyStatesEnum::EnemyDirectionIsRight);
    return PlayerStates::IsRaised(PlayerStatesEnum::PlayerDirectionIsRight);
}

bool UseWeapon::TargetLocated() const { return targetDetector && targetDetector->locatedTarget; }

void UseWeapon::SetAttackFlag(bool raised) {
    if (usedBy == UsedBy::Enemy) {
        if (enemyStates) enemyStates->SetStateValue(EnemyStatesEnum::EnemyAttack, raised);
        return;
    }
    // The player's flag belongs to the weapon's category; unarmed, there is none to set.
    if (const WeaponData* weapon = CurrentWeapon()) PlayerStates::SetAttackCategoryStateValue(weapon->weaponCategory, raised);
}

void UseWeapon::UseMeleeWeapon(const WeaponData& weapon) {
    const bool pressed = usedBy != UsedBy::Enemy && InputControls::GetControlDown(inputControl);
    // Melee accepts the button even with automatic attacks on, whereas UseGun then ignores it.
    // Enemies attack only through the detector.
    if (timerToNextShot >= weapon.timeToNextShot && (pressed || (automaticShootingWithTarget && TargetLocated()))) {
        if (weapon.stopMovementWhenAttack) StopMovement(weapon);
        // An attack accepted while an earlier strike is still waiting joins it instead of
        // restarting the delay.
        if (!startTimerForDelayOfAttak) {
            startTimerForDelayOfAttak = true;
            timerForDelayOfAttack = 0.0f;
        }
        SetAttackFlag(true);
        startTimerToDisableCollider = true;
        timerToNextShot = 0.0f;
    }
    // The accepting frame has just set the timer to 0, so the flag survives it. With frames of
    // 0.04 s it falls on the third one after, at 0.12.
    if (timerToNextShot > attackFlagSeconds) SetAttackFlag(false);
    if (startTimerToDisableCollider) SwitchOffMeleeColliderWhenDone(weapon);
}

void UseWeapon::SwitchOffMeleeColliderWhenDone(const WeaponData& weapon) {
    // Counted from acceptance, like the delay before the strike: with an attackDuration of 0.5 and
    // a delay of 0.2, the collider is on for about 0.3 s. The duration has to be the longer of the
    // two, so that switching off comes last.
    timerToDisableCollider += platform::Time::deltaTime();
    if (timerToDisableCollider < weapon.attackDuration) return;
    platform::Collider2D* striking = instantiatedWeapon ? instantiatedWeapon->GetComponentInChildren<platform::Collider2D>(true) : nullptr;
    if (striking) striking->setEnabled(false);
    else platform::Log::Error("UseWeapon on '" + name() + "': the current weapon of the player should have a 2D collider");
    startTimerToDisableCollider = false;
    timerToDisableCollider = 0.0f;
}

void UseWeapon::DelayToAttack() {
    timerForDelayOfAttack += platform::Time::deltaTime();
    const WeaponData* weapon = CurrentWeapon();
    if (!weapon || timerForDelayOfAttack <= weapon->delayTimeBeforeAttack) return;
    if (instantiatedWeapon) {
        if (auto* striking = instantiatedWeapon->GetComponentInChildren<platform::Collider2D>(true)) striking->setEnabled(true);
    }
    startTimerForDelayOfAttak = false;
}

void UseWeapon::UseGun(const WeaponData& weapon) {
    if (timerToNextShot > attackFlagSeconds) SetAttackFlag(false);
    // Holding the button keeps asking for shots; ShootBullet sets the pace.
    const bool held = usedBy != UsedBy::Enemy && !automaticShootingWithTarget && InputControls::GetControl(inputControl);
    if (!held && !(automaticShootingWithTarget && TargetLocated())) return;
    // Each held or targeted frame restarts the stop, so movement returns stoppingTime after the
    // last of them.
    if (weapon.stopMovementWhenAttack) StopMovement(weapon);
    ShootBullet();
}

void UseWeapon::ChangeBulletDirection(DirectionsXAxisEnum direction) {
    platform::Transform* muzzle = Muzzle();
    weaponDirection = direction;
    if (!muzzle) return;
    if (direction == DirectionsXAxisEnum::Right) {
        muzzle->setLocalEulerAngles(originalRotationOfWeapon);
        return;
    }
    // Mirrors the weapon's turn in the plane; x and y are the orientation's own components,
    // both zero for a weapon turned only in the plane.
    const platform::Transform& weapon = instantiatedWeapon->transform();
    // A weapon at 30 degrees gives 180 - 60 = 120; added to the weapon's own 30 that is 150, the
    // mirror image of 30. A level weapon gives 180, straight left.
    const platform::Quaternion orientation = weapon.rotation();
    muzzle->setLocalEulerAngles({orientation.x, orientation.y, 180.0f - 2.0f * weapon.eulerAngles().z});
}

// Shots -----------------------------------------------------------------------------------------

void UseWeapon::ShootBullet() {
    const WeaponData* weapon = CurrentWeapon();
    if (!weapon || timerToNextShot < weapon->timeToNextShot) return;
    // Only checks the count; the routine charges the bullet when it leaves.
    if (!weapon->infiniteBullets && Bullets::GetBulletsOfGun(weaponToUse) < 1) return;
    SetAttackFlag(true);
    // The pace runs from acceptance, not from the bullet's appearance. With a pause of 0.2 s and a
    // delay of 0.5 s, shots accepted at 0, 0.2 and 0.4 s leave at 0.5, 0.7 and 0.9 s, so several
    // can be waiting at once.
    timerToNextShot = 0.0f;
    // The number and handle are handed over as they are now, so the routine can tell later whether
    // the hand still holds the same weapon.
    StartCoroutine(DelayBeforeShotActivation(weaponToUse, instantiatedWeapon, weapon->delayTimeBeforeShotActivation));
}

platform::Routine UseWeapon::DelayBeforeShotActivation(int weaponNumber, platform::Handle<platform::GameObject> weapon, float delay) {
    co_await platform::WaitForSeconds{delay};
    // The shot belongs to the gun that accepted it: another weapon, or none, drops it.
    if (weaponToUse != weaponNumber || !weapon || instantiatedWeapon != weapon) co_return;
    // Used without a null check: ShootBullet accepted this same number only with a record.
    const WeaponData* record = CurrentWeapon();
    platform::Transform* muzzle = Muzzle();
    // Checked before the count is lowered, so a weapon that cannot fire spends no bullet.
    if (!muzzle) {
        platform::Log::ErrorOnce("UseWeapon on '" + name() + "': the weapon in the hand has no child \"" + muzzleName + "\"; it cannot fire");
        co_return;
    }
    if (!record->infiniteBullets) {
        const int left = Bullets::GetBulletsOfGun(weaponNumber);
        // Shots accepted together checked the same count: the later ones find the gun empty.
        if (left < 1) co_return;
        Bullets::SetBulletsToGun(weaponNumber, left - 1);
    }
    // After the charge, so the display shows the lowered count.
    if (usedBy != UsedBy::Enemy) RefreshUIWeapon();
    FireBullet(*record, *muzzle);
}

void UseWeapon::FireBullet(const WeaponData& weapon, platform::Transform& muzzle) {
    const BulletData* bullet = WeaponFactory::instance().GetBullet(weapon.bulletToShoot);
    const platform::GameObject* original = bullet ? bullet->bulletGameObject.Resolve() : nullptr;
    if (!original) return;
    platform::Engine& engine = platform::Engine::current();
    platform::GameObject& shot = engine.Instantiate(*original, muzzle.position(), muzzle.rotation());
    if (const platform::GameObject* effect = weapon.shootingEffectGameObject.Resolve()) {
        platform::Transform& gun = instantiatedWeapon->transform();
        // Takes the gun's rotation, not the muzzle's, which is turned around when facing left; the
        // effect is mirrored through its scale instead.
        platform::GameObject& flash = engine.Instantiate(*effect, muzzle.position(), gun.rotation());
        flash.transform().SetParent(&gun, true);
        if (weaponDirection == DirectionsXAxisEnum::Left) NegateScaleX(flash.transform());
    }
    auto* body = shot.GetComponent<platform::Rigidbody2D>();
    auto* flight = shot.GetComponent<BulletOfWeapon>();
    if (!body || !flight) {
        platform::Log::ErrorOnce("UseWeapon on '" + name() + "': the bullet template '" + bullet->bulletGameObject.name +
                                 "' needs a Rigidbody2D and a BulletOfWeapon; its bullets do not fly");
        return;
    }
    // The muzzle's right axis in the world: at 150 degrees it is about (-0.87, 0.5), so a
    // bulletVelocity of 10 gives (-8.7, 5).
    const platform::Vector3 right = shot.transform().rotation() * platform::Vector3(1.0f, 0.0f, 0.0f);
    body->setVelocity(platform::Vector2(right.x, right.y) * bullet->bulletVelocity);
    // Handed over in the same call as the creation, because the bullet's own Start and Update rely
    // on it.
    flight->SetBulletData(bullet->collisionEffectGameObject, weaponDirection, bullet->maxDistance, bullet->bulletType,
                          bullet->countdownToActivateGranade, bullet->activationMode, bullet->explosionOfGrenadeGameObject);
}

// Stopping the user -----------------------------------------------------------------------------

// The user stands still until the stopping time has passed: its movement is held, and comes
// back when no other hold (a ladder, a ride, the level's end) is taken on it.
void UseWeapon::StopMovement(const WeaponData& weapon) {
    if (auto* body = GetComponent<platform::Rigidbody2D>()) body->setVelocity({0.0f, 0.0f});
    if (weapon.iUseACustomMovementScript) {
        HoldStill(dynamic_cast<platform::Behaviour*>(GetComponent(weapon.movementScript)));
    } else if (usedBy == UsedBy::Enemy) {
        HoldStill(GetComponent<AIEnemyMovement>());
        HoldStill(GetComponent<AIFlyingEnemy>());
    } else {
        HoldStill(GetComponent<PlayerHorizontalMovement>());
    }
    startTimerToStopMovement = true;
    timerForStoppingTime = 0.0f;
}

void UseWeapon::HoldStill(platform::Behaviour* movement) {
    if (movement) MovementHolds::Take(*movement, *this, HoldReason::WeaponStrike);
}

void UseWeapon::ReturnMovementTimer() {
    timerForStoppingTime += platform::Time::deltaTime();
    const WeaponData* weapon = weaponToUse == WeaponFactory::noWeapon ? nullptr : CurrentWeapon();
    if (timerForStoppingTime <= (weapon ? weapon->stoppingTime : 0.0f)) return;
    MovementHolds::ReleaseAll(*this, HoldReason::WeaponStrike);
    startTimerToStopMovement = false;
}
