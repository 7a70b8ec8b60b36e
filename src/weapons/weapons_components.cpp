#include "weapons/weapons_components.h"

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "weapons/bullet_of_weapon.h"
#include "weapons/destroy_after_seconds.h"
#include "weapons/obtain_bullets_on_trigger.h"
#include "weapons/obtain_weapon_on_trigger.h"
#include "weapons/show_quantity_of_bullets.h"
#include "weapons/show_unlocked_weapons.h"
#include "weapons/use_weapon.h"
#include "weapons/weapon_pickup.h"

namespace weapons {

namespace {

// Each line joins the asset name and the entry, such as "Data/WeaponFactory, field
// 'weaponsData[0].weaponGameObject': ...".
void ReportMissingTemplates(const WeaponFactory& factory) {
    for (const std::string& missing : factory.MissingTemplates()) platform::Log::Error(std::string(WeaponFactory::assetName) + ", " + missing);
}

} // namespace

void RegisterWeaponComponents() {
    PLATFORM_REGISTER_COMPONENT(UseWeapon, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(BulletOfWeapon, platform::Behaviour);
    // The next two registrations name this abstract class as their base.
    PLATFORM_REGISTER_COMPONENT(WeaponPickup, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ObtainWeapon_OnTrigger, WeaponPickup);
    PLATFORM_REGISTER_COMPONENT(ObtainBullets_OnTrigger, WeaponPickup);
    PLATFORM_REGISTER_COMPONENT(ShowUnlockedWeapons, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowQuantityOfBullets, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(DestroyAfterSeconds, platform::Behaviour);
    // A static local is initialised once, so calling this function again adds no second
    // subscription; doubled callbacks would repeat the work and the error lines.
    static const bool listening = [] {
        Player::published().Subscribe([](platform::GameObject& player) {
            if (auto* user = player.GetComponent<UseWeapon>()) Player::playerWeapon = user;
        });
        WeaponFactory::WhenFirstLoaded(ReportMissingTemplates);
        return true;
    }();
    (void)listening;
}

} // namespace weapons
