#include "catalogues/weapon_factory.h"

#include <filesystem>

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace {

bool inRange(int number, size_t count) { return number >= 0 && static_cast<size_t>(number) < count; }

/// "1 weapon", "3 weapons".
std::string counted(size_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

/// Entry `number` of `list`, or nullptr after one error line naming what is missing.
template <class List>
const typename List::value_type* entry(const List& list, int number, std::string_view singular, std::string_view plural) {
    if (inRange(number, list.size())) return &list[static_cast<size_t>(number)];
    platform::Log::ErrorOnce("WeaponFactory: " + std::string(singular) + " " + std::to_string(number) + " does not exist (" +
                             counted(list.size(), singular, plural) + ")");
    return nullptr;
}

std::string_view nameIn(const std::vector<std::string>& names, int number, std::string_view singular, std::string_view plural) {
    const std::string* name = entry(names, number, singular, plural);
    return name ? std::string_view(*name) : std::string_view();
}

} // namespace

int WeaponFactory::weaponCount() const { return static_cast<int>(weaponsData.size()); }
int WeaponFactory::bulletCount() const { return static_cast<int>(bulletData.size()); }
int WeaponFactory::categoryCount() const { return static_cast<int>(weaponCategories.size()); }

const WeaponData* WeaponFactory::GetWeapon(int weaponNumber) const {
    if (weaponNumber == noWeapon) return nullptr;
    return entry(weaponsData, weaponNumber, "weapon", "weapons");
}

const BulletData* WeaponFactory::GetBullet(int bulletNumber) const { return entry(bulletData, bulletNumber, "bullet", "bullets"); }

std::string_view WeaponFactory::GetWeaponName(int weaponNumber) const {
    return nameIn(weaponNames, weaponNumber, "weapon name", "weapon names");
}

std::string_view WeaponFactory::GetBulletName(int bulletNumber) const {
    return nameIn(bulletNames, bulletNumber, "bullet name", "bullet names");
}

std::string_view WeaponFactory::GetCategoryName(int categoryNumber) const {
    return nameIn(weaponCategories, categoryNumber, "weapon category", "weapon categories");
}

std::vector<std::string> WeaponFactory::ConfigurationProblems() const {
    std::vector<std::string> problems;
    auto field = [&](const std::string& name, const std::string& problem) { problems.push_back("field '" + name + "': " + problem); };

    if (weaponCategories.empty()) field("weaponCategories", "no category; every weapon needs one");
    if (bulletNames.size() != bulletData.size())
        field("bulletNames", counted(bulletNames.size(), "name", "names") + " for " + counted(bulletData.size(), "bullet", "bullets"));
    if (weaponNames.size() != weaponsData.size())
        field("weaponNames", counted(weaponNames.size(), "name", "names") + " for " + counted(weaponsData.size(), "weapon", "weapons"));
    if (startWithGunTheFirsTime && !inRange(gunToStartByFirstTime, weaponsData.size()))
        field("gunToStartByFirstTime", "weapon " + std::to_string(gunToStartByFirstTime) + " does not exist (" +
                                           counted(weaponsData.size(), "weapon", "weapons") + ")");

    for (size_t i = 0; i < bulletData.size(); ++i) {
        const BulletData& bullet = bulletData[i];
        const std::string at = "bulletData[" + std::to_string(i) + "].";
        if (bullet.bulletGameObject.empty()) field(at + "bulletGameObject", "no template");
        if (bullet.bulletType == BulletData::Type::Grenade && bullet.explosionOfGrenadeGameObject.empty())
            field(at + "explosionOfGrenadeGameObject", "a grenade needs an explosion template");
    }
    for (size_t i = 0; i < weaponsData.size(); ++i) {
        const WeaponData& weapon = weaponsData[i];
        const std::string at = "weaponsData[" + std::to_string(i) + "].";
        if (weapon.weaponGameObject.empty()) field(at + "weaponGameObject", "no template");
        if (!inRange(weapon.weaponCategory, weaponCategories.size()))
            field(at + "weaponCategory", "category " + std::to_string(weapon.weaponCategory) + " does not exist (" +
                                             counted(weaponCategories.size(), "category", "categories") + ")");
        if (weapon.weaponType == WeaponType::Gun && !inRange(weapon.bulletToShoot, bulletData.size()))
            field(at + "bulletToShoot", "bullet " + std::to_string(weapon.bulletToShoot) + " does not exist (" +
                                            counted(bulletData.size(), "bullet", "bullets") + ")");
        if (weapon.iUseACustomMovementScript && weapon.movementScript.empty())
            field(at + "movementScript", "names no component, yet iUseACustomMovementScript is set");
    }
    return problems;
}

std::vector<std::string> WeaponFactory::MissingTemplates() const {
    std::vector<std::string> missing;
    auto check = [&](const platform::TemplateReference& reference, const std::string& field) {
        if (reference.empty() || std::filesystem::exists(platform::DataFolder::Resolve("templates/" + reference.name + ".json"))) return;
        missing.push_back("field '" + field + "': template '" + reference.name + "' does not exist");
    };
    for (size_t i = 0; i < bulletData.size(); ++i) {
        const std::string at = "bulletData[" + std::to_string(i) + "].";
        check(bulletData[i].bulletGameObject, at + "bulletGameObject");
        check(bulletData[i].collisionEffectGameObject, at + "collisionEffectGameObject");
        check(bulletData[i].explosionOfGrenadeGameObject, at + "explosionOfGrenadeGameObject");
    }
    for (size_t i = 0; i < weaponsData.size(); ++i) {
        const std::string at = "weaponsData[" + std::to_string(i) + "].";
        check(weaponsData[i].weaponGameObject, at + "weaponGameObject");
        check(weaponsData[i].shootingEffectGameObject, at + "shootingEffectGameObject");
    }
    return missing;
}

void WeaponFactory::Reflect(platform::Reflection<WeaponFactory>& r) {
    PLATFORM_FIELD(r, weaponCategories);
    PLATFORM_FIELD(r, bulletData);
    PLATFORM_FIELD(r, weaponsData);
    PLATFORM_FIELD(r, bulletNames);
    PLATFORM_FIELD(r, weaponNames);
    PLATFORM_FIELD(r, gunToStartByFirstTime);
    PLATFORM_FIELD(r, startWithGunTheFirsTime);
    PLATFORM_FIELD(r, savingTypeOfBullets);
}

template class platform::Catalogue<WeaponFactory>;

void WeaponData::Reflect(platform::Reflection<WeaponData>& r) {
    PLATFORM_FIELD(r, weaponGameObject);
    PLATFORM_FIELD(r, shootingEffectGameObject);
    PLATFORM_FIELD(r, defaultBulletQuantity);
    PLATFORM_FIELD(r, infiniteBullets);
    PLATFORM_FIELD(r, timeToNextShot);
    PLATFORM_FIELD(r, bulletToShoot);
    PLATFORM_FIELD(r, startInWeaponInventory);
    PLATFORM_FIELD(r, weaponType);
    PLATFORM_FIELD(r, attackDuration);
    PLATFORM_FIELD(r, weaponCategory);
    PLATFORM_FIELD(r, stopMovementWhenAttack);
    PLATFORM_FIELD(r, iUseACustomMovementScript);
    PLATFORM_FIELD(r, movementScript);
    PLATFORM_FIELD(r, stoppingTime);
    PLATFORM_FIELD(r, delayTimeBeforeAttack);
    PLATFORM_FIELD(r, delayTimeBeforeShotActivation);
}
