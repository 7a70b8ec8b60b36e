#pragma once

#include <string>
#include <vector>

#include "catalogues/bullet_data.h"
#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"
#include "platform/core/template_reference.h"

/// A bullet or grenade a gun threw. It removes itself after flying its maximum distance, or
/// (with an impact effect) when it touches an object with one of its tags; a grenade explodes
/// after a countdown that starts when it is created or at its first collision. Damage is done
/// by the damage components of the bullet and explosion templates.
class BulletOfWeapon : public platform::Behaviour {
public:
    /// Which kind of physics event the bullet reacts to.
    PLATFORM_NESTED_ENUM(ColliderType, Collision = 0, Trigger = 1);

    ColliderType colliderType = ColliderType::Collision;
    /// Tags of the objects that destroy the bullet on contact.
    std::vector<std::string> tagsToActivateDestructionOfThisObject;
    /// Seconds between such a contact and the bullet's removal.
    float delayToDestroy = 0.0f;

    static void Reflect(platform::Reflection<BulletOfWeapon>& r);

    /// The flight and impact data, handed over by the gun (`SetBulletData`).
    platform::TemplateReference collisionEffectGameObject;
    /// The way the gun faced: `Left` mirrors the impact effect.
    TarnEnumerations::DirectionsXAxisEnum weaponDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
    float maxDistance = 0.0f;
    BulletData::Type bulletType = BulletData::Type::NormalBullet;
    /// Seconds from the grenade's activation to its explosion.
    float countdownToActivaterenade = 0.0f;
    BulletData::ActivationMode activationMode = BulletData::ActivationMode::WhenCollides;
    platform::TemplateReference explosionOfGrenadeGameObject;

    bool grenadeIsActivated = false;
    /// Where the bullet was created, in the plane.
    platform::Vector2 startPosition{0.0f};

    /// Stores the flight and impact data; the gun calls it before the bullet's first frame.
    void SetBulletData(platform::TemplateReference _collisionEffectGameObject, TarnEnumerations::DirectionsXAxisEnum _weaponDirection,
                       float _maxDistance, BulletData::Type _bulletType, float _countdownToActivaterenade,
                       BulletData::ActivationMode _activationMode, platform::TemplateReference _explosionOfGrenadeGameObject);
    /// The impact: with `destroy`, the effect appears and the bullet goes after `delayToDestroy`.
    void ActionsWhenCollides(bool destroy);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    bool IsDestroyingTag(const std::string& tag) const;
    void ActivateGrenade();
    platform::Routine CountDownToActivateGrenade();
};
