#include "catalogues/bullet_data.h"

#include "platform/core/registry.h"

void BulletData::Reflect(platform::Reflection<BulletData>& r) {
    PLATFORM_FIELD(r, bulletGameObject);
    PLATFORM_FIELD(r, collisionEffectGameObject);
    PLATFORM_FIELD(r, bulletVelocity);
    PLATFORM_FIELD(r, maxDistance);
    PLATFORM_FIELD(r, bulletType);
    PLATFORM_FIELD(r, countdownToActivateGranade);
    PLATFORM_FIELD(r, explosionOfGrenadeGameObject);
    PLATFORM_FIELD(r, activationMode);
}
