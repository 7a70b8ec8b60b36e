#include "weapons/weapons_components.h"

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
#include "weapons/weapon_factory.h"
#include "weapons/weapon_pickup.h"

namespace weapons {

namespace {

void ReportMissingTemplates(const WeaponFactory& factory) {
    for (const std::string& missing : factory.MissingTemplates()) platform::Log::Error(std::string(WeaponFactory::assetName) + ", " + missing);
}

} // namespace

void RegisterWeaponComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<UseWeapon, platform::Behaviour>("UseWeapon");
    registry.Register<BulletOfWeapon, platform::Behaviour>("BulletOfWeapon");
    registry.Register<WeaponPickup, platform::Behaviour>("WeaponPickup");
    registry.Register<ObtainWeapon_OnTrigger, WeaponPickup>("ObtainWeapon_OnTrigger");
    registry.Register<ObtainBullets_OnTrigger, WeaponPickup>("ObtainBullets_OnTrigger");
    registry.Register<ShowUnlockedWeapons, platform::Behaviour>("ShowUnlockedWeapons");
    registry.Register<ShowQuantityOfBullets, platform::Behaviour>("ShowQuantityOfBullets");
    registry.Register<DestroyAfterSeconds, platform::Behaviour>("DestroyAfterSeconds");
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
