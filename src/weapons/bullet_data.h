#pragma once

#include <utility>

#include "platform/core/registry.h"
#include "platform/core/template_reference.h"

/// One kind of bullet of the weapon catalogue: what flies, how fast and how far, and how a
/// grenade goes off. Its number is its position in `WeaponFactory::bulletData`.
struct BulletData {
    /// What the bullet is.
    enum class Type : int { NormalBullet = 0, Grenade = 1 };
    /// When a grenade's countdown starts.
    enum class ActivationMode : int { WhenCollides = 0, WhenItIsInstantiated = 1 };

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

    static void Reflect(platform::Reflection<BulletData>& r) {
        r.Field("bulletGameObject", &BulletData::bulletGameObject)
            .Field("collisionEffectGameObject", &BulletData::collisionEffectGameObject)
            .Field("bulletVelocity", &BulletData::bulletVelocity)
            .Field("maxDistance", &BulletData::maxDistance)
            .Field("bulletType", &BulletData::bulletType)
            .Field("countdownToActivateGranade", &BulletData::countdownToActivateGranade)
            .Field("explosionOfGrenadeGameObject", &BulletData::explosionOfGrenadeGameObject)
            .Field("activationMode", &BulletData::activationMode);
    }
};

PLATFORM_ENUM_NAMES(BulletData::Type, "NormalBullet", "Grenade");
PLATFORM_ENUM_NAMES(BulletData::ActivationMode, "WhenCollides", "WhenItIsInstantiated");
