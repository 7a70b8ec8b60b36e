#include "weapons/bullet_of_weapon.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

using TarnEnumerations::DirectionsXAxisEnum;

namespace {

platform::Vector2 PlaneOf(const platform::Vector3& position) { return {position.x, position.y}; }

} // namespace

void BulletOfWeapon::Reflect(platform::Reflection<BulletOfWeapon>& r) {
    PLATFORM_FIELD(r, colliderType);
    PLATFORM_FIELD(r, tagsToActivateDestructionOfThisObject);
    PLATFORM_FIELD(r, delayToDestroy);
}

void BulletOfWeapon::SetBulletData(platform::TemplateReference _collisionEffectGameObject, DirectionsXAxisEnum _weaponDirection,
                                   float _maxDistance, BulletData::Type _bulletType, float _countdownToActivaterenade,
                                   BulletData::ActivationMode _activationMode, platform::TemplateReference _explosionOfGrenadeGameObject) {
    collisionEffectGameObject = std::move(_collisionEffectGameObject);
    weaponDirection = _weaponDirection;
    maxDistance = _maxDistance;
    bulletType = _bulletType;
    countdownToActivaterenade = _countdownToActivaterenade;
    activationMode = _activationMode;
    explosionOfGrenadeGameObject = std::move(_explosionOfGrenadeGameObject);
}

void BulletOfWeapon::Awake() { startPosition = PlaneOf(transform().position()); }

void BulletOfWeapon::Start() {
    if (bulletType == BulletData::Type::Grenade && activationMode == BulletData::ActivationMode::WhenItIsInstantiated) ActivateGrenade();
}

void BulletOfWeapon::Update() {
    // Straight-line distance from the start, not path length: from (1, 1) to (4, 5) counts as 5. A
    // limit of 0, the default, removes the bullet at its first update.
    if (glm::length(PlaneOf(transform().position()) - startPosition) >= maxDistance) platform::Engine::current().Destroy(gameObject());
}

bool BulletOfWeapon::IsDestroyingTag(const std::string& tag) const {
    return std::find(tagsToActivateDestructionOfThisObject.begin(), tagsToActivateDestructionOfThisObject.end(), tag) !=
           tagsToActivateDestructionOfThisObject.end();
}

void BulletOfWeapon::OnCollisionEnter2D(platform::Collision2D& collision) {
    // Each bullet answers one kind of event, so in trigger mode a collision is ignored entirely,
    // the grenade's activation included.
    if (colliderType != ColliderType::Collision) return;
    ActionsWhenCollides(IsDestroyingTag(collision.tag()));
    // The countdown starts whatever the tag of the object hit; the flag keeps later bounces from
    // starting a second one.
    if (bulletType == BulletData::Type::Grenade && !grenadeIsActivated && activationMode == BulletData::ActivationMode::WhenCollides)
        ActivateGrenade();
}

void BulletOfWeapon::OnTriggerEnter2D(platform::Collider2D& other) {
    if (colliderType == ColliderType::Trigger) ActionsWhenCollides(IsDestroyingTag(other.tag()));
}

void BulletOfWeapon::ActionsWhenCollides(bool destroy) {
    if (!destroy) return;
    // An empty reference skips the effect, but the bullet is still removed below.
    if (const platform::GameObject* effect = collisionEffectGameObject.Resolve()) {
        platform::GameObject& impact = platform::Engine::current().Instantiate(*effect, transform().position(), transform().rotation());
        if (weaponDirection == DirectionsXAxisEnum::Left) {
            platform::Vector3 scale = impact.transform().localScale();
            scale.x = -scale.x;
            impact.transform().setLocalScale(scale);
        }
    }
    platform::Engine::current().Destroy(gameObject(), delayToDestroy);
}

void BulletOfWeapon::ActivateGrenade() {
    grenadeIsActivated = true;
    StartCoroutine(CountDownToActivateGrenade());
}

platform::Routine BulletOfWeapon::CountDownToActivateGrenade() {
    // The wait comes first, so the explosion appears where the grenade is when the countdown ends,
    // with the template's own rotation rather than the grenade's.
    co_await platform::WaitForSeconds{countdownToActivaterenade};
    if (const platform::GameObject* explosion = explosionOfGrenadeGameObject.Resolve())
        platform::Engine::current().Instantiate(*explosion, transform().position(), explosion->transform().rotation());
    else if (explosionOfGrenadeGameObject.empty())
        platform::Log::Error("BulletOfWeapon on '" + name() + "': the grenade has no explosion template; it goes without exploding");
    platform::Engine::current().Destroy(gameObject());
}
