#pragma once

#include <utility>

#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"

/// One kind of bullet of the weapon catalogue: what flies, how fast and how far, and how a
/// grenade goes off. Its number is its position in `WeaponFactory::bulletData`.
struct BulletData {
    /// What the bullet is.
    PLATFORM_NESTED_ENUM(Type, NormalBullet = 0, Grenade = 1);
    /// When a grenade's countdown starts.
    PLATFORM_NESTED_ENUM(ActivationMode, WhenCollides = 0, WhenItIsInstantiated = 1);

    BulletData() = default;
    /// A bullet from values.
    BulletData(platform::TemplateReference bulletGameObject, platform::TemplateReference collisionEffectGameObject, float bulletVelocity,
               float maxDistance, Type bulletType, float countdownToActivateGranade, ActivationMode activationMode,
               platform::TemplateReference explosionOfGrenadeGameObject)
        : bulletGameObject(std::move(bulletGameObject)),
          collisionEffectGameObject(std::move(collisionEffectGameObject)),
          bulletVelocity(bulletVelocity),
          maxDistance(maxDistance),
          bulletType(bulletType),
          countdownToActivateGranade(countdownToActivateGranade),
          explosionOfGrenadeGameObject(std::move(explosionOfGrenadeGameObject)),
          activationMode(activationMode) {}

    /// The bullet itself: a physics body and a bullet component; its sprite is the bullet icon.
    platform::TemplateReference bulletGameObject;
    /// Created where a hit destroys the bullet; may be empty.
    platform::TemplateReference collisionEffectGameObject;
    /// Units per second along the muzzle's right axis.
    float bulletVelocity = 0.0f;
    /// Units from its starting point after which the bullet removes itself.
    float maxDistance = 0.0f;
    Type bulletType = Type::NormalBullet;
    /// Grenades: seconds from activation to explosion.
    float countdownToActivateGranade = 0.0f;
    /// Grenades: created where the grenade explodes.
    platform::TemplateReference explosionOfGrenadeGameObject;
    ActivationMode activationMode = ActivationMode::WhenCollides;

    static void Reflect(platform::Reflection<BulletData>& r);
};
