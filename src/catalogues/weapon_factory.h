#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogues/bullet_data.h"
#include "platform/assets/catalogue.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"

struct WeaponData;

/// The catalogue of every weapon, bullet and weapon category, read from the designers' file
/// "Data/WeaponFactory" on first use and kept for the game (a bad file gives no weapons, no
/// bullets and the one category "Default"). Weapons, bullets and categories are known
/// everywhere by their position in its lists; weapon `noWeapon` (-1) is no weapon.
class WeaponFactory : public platform::Catalogue<WeaponFactory> {
public:
    static constexpr const char* assetName = "Data/WeaponFactory";

    /// How a weapon attacks.
    PLATFORM_NESTED_ENUM(WeaponType, Gun = 0, MeleeWeapon = 1);
    /// What happens to saved bullet counts when a level (re)starts.
    PLATFORM_NESTED_ENUM(TypeSave,
        RestartBulletsOfCurrentGunWhenRestartLevel = 0,
        RestartBulletsOfAllGunsWhenRestartLevel = 1,
        SaveTheQuantityOfBullets = 2);

    static constexpr int noWeapon = -1;

    /// Names of the weapon categories; designers pick a category by name.
    std::vector<std::string> weaponCategories{"Default"};
    std::vector<BulletData> bulletData;
    std::vector<WeaponData> weaponsData;
    /// Display name of each bullet, parallel to `bulletData`.
    std::vector<std::string> bulletNames;
    /// Display name of each weapon, parallel to `weaponsData`.
    std::vector<std::string> weaponNames;
    /// The weapon held when no weapon in use was ever saved, if `startWithGunTheFirsTime`.
    int gunToStartByFirstTime = 0;
    bool startWithGunTheFirsTime = false;
    TypeSave savingTypeOfBullets = TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel;

    int weaponCount() const;
    int bulletCount() const;
    int categoryCount() const;
    /// The weapon with this number; nullptr for `noWeapon`, and after an error line for a
    /// number outside the catalogue.
    const WeaponData* GetWeapon(int weaponNumber) const;
    /// The bullet with this number; nullptr after an error line when it does not exist.
    const BulletData* GetBullet(int bulletNumber) const;
    /// Display names and category names; empty after an error line for a number outside the list.
    std::string_view GetWeaponName(int weaponNumber) const;
    std::string_view GetBulletName(int bulletNumber) const;
    std::string_view GetCategoryName(int categoryNumber) const;

    /// Inconsistencies of the designers' data (unequal parallel lists, numbers naming nothing).
    std::vector<std::string> ConfigurationProblems() const;

    /// The entries naming an object template that is not in the data folder; the weapon
    /// components report each as an error when the catalogue is first loaded.
    std::vector<std::string> MissingTemplates() const;

    static void Reflect(platform::Reflection<WeaponFactory>& r);
};

/// One weapon of the catalogue: what the user holds, how it fires or strikes, and how it
/// stops its user. Its number is its position in `WeaponFactory::weaponsData`.
struct WeaponData {
    WeaponData() = default;
    /// A weapon from values; `startInWeaponInventory` and `stoppingTime` are left at their defaults.
    WeaponData(platform::TemplateReference weaponGameObject, platform::TemplateReference shootingEffectGameObject, int defaultBulletQuantity,
               bool _noLimitsOfBullet, float timeToNextShot, int bulletToShoot, WeaponFactory::WeaponType weaponType, float attackDuration,
               int weaponCategory, bool stopMovementWhenAttack, bool iUseACustomMovementScript, std::string movementScript,
               float delayTimeBeforeAttack, float delayTimeBeforeShotActivation)
        : weaponGameObject(std::move(weaponGameObject)),
          shootingEffectGameObject(std::move(shootingEffectGameObject)),
          defaultBulletQuantity(defaultBulletQuantity),
          infiniteBullets(_noLimitsOfBullet),
          timeToNextShot(timeToNextShot),
          bulletToShoot(bulletToShoot),
          weaponType(weaponType),
          attackDuration(attackDuration),
          weaponCategory(weaponCategory),
          stopMovementWhenAttack(stopMovementWhenAttack),
          iUseACustomMovementScript(iUseACustomMovementScript),
          movementScript(std::move(movementScript)),
          delayTimeBeforeAttack(delayTimeBeforeAttack),
          delayTimeBeforeShotActivation(delayTimeBeforeShotActivation) {}

    /// Created in the user's hand. A gun's has a child "BulletInstantiator" (bullets start there
    /// and fly along its right axis); a melee weapon's has the 2D collider that strikes.
    platform::TemplateReference weaponGameObject;
    /// Guns: created at the muzzle on every shot; may be empty.
    platform::TemplateReference shootingEffectGameObject;
    /// Bullets before any count was saved, and the count the restart modes and pickups restore.
    int defaultBulletQuantity = 0;
    bool infiniteBullets = false;
    /// Seconds between two shots or strikes at least.
    float timeToNextShot = 0.0f;
    /// Guns: the number of the bullet fired.
    int bulletToShoot = 0;
    /// Put into the player's inventory the first time the game runs.
    bool startInWeaponInventory = false;
    WeaponFactory::WeaponType weaponType = WeaponFactory::WeaponType::Gun;
    /// Melee: seconds from the strike until the weapon's collider is switched off.
    float attackDuration = 0.0f;
    int weaponCategory = 0;
    /// The user stands still while attacking.
    bool stopMovementWhenAttack = false;
    /// Stop the component named `movementScript` instead of the standard movement.
    bool iUseACustomMovementScript = false;
    std::string movementScript;
    /// Seconds the user stays stopped after an attack.
    float stoppingTime = 0.0f;
    /// Melee: seconds from the strike until the weapon's collider is switched on.
    float delayTimeBeforeAttack = 0.0f;
    /// Guns: seconds from the trigger until the bullet is created.
    float delayTimeBeforeShotActivation = 0.0f;

    static void Reflect(platform::Reflection<WeaponData>& r);
};

extern template class platform::Catalogue<WeaponFactory>;
