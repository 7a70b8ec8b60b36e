#include "persistence/weapon_inventory.h"

#include <string>

#include "catalogues/weapon_factory.h"
#include "platform/store/key_value_store.h"

namespace TarnSavedData::WeaponInventory {

using platform::KeyValueStore;

namespace {

constexpr const char* inUseKey = "WeaponInUse";

std::string ownedKey(int weaponNumber) { return "WeaponInInventory" + std::to_string(weaponNumber); }
std::string bulletsKey(int gunNumber) { return "BulletsOfGun" + std::to_string(gunNumber); }

} // namespace

// The value 1 is a mere marker; ownership is judged by the key's presence, so giving up a weapon
// has to delete the entry, not store 0.
void Weapons::SetWeaponToInventory(int weaponNumber) { KeyValueStore::SetInt(ownedKey(weaponNumber), 1); }

bool Weapons::IsWeaponInInventory(int weaponNumber) { return KeyValueStore::HasKey(ownedKey(weaponNumber)); }

void Weapons::DeleteWeaponOfInventory(int weaponNumber) { KeyValueStore::DeleteKey(ownedKey(weaponNumber)); }

void Weapons::SetWeaponThatIsUsing(int weaponNumber) { KeyValueStore::SetInt(inUseKey, weaponNumber); }

int Weapons::GetWeaponThatIsUsing() {
    const WeaponFactory& catalogue = WeaponFactory::instance();
    // Once a number is saved, noWeapon included, the starting gun no longer applies.
    return KeyValueStore::GetInt(inUseKey, catalogue.startWithGunTheFirsTime ? catalogue.gunToStartByFirstTime : WeaponFactory::noWeapon);
}

void Bullets::SetBulletsToGun(int gunNumber, int newValue) { KeyValueStore::SetInt(bulletsKey(gunNumber), newValue); }

int Bullets::GetBulletsOfGun(int gunNumber) {
    const WeaponData* weapon = WeaponFactory::instance().GetWeapon(gunNumber);
    return KeyValueStore::GetInt(bulletsKey(gunNumber), weapon ? weapon->defaultBulletQuantity : 0);
}

} // namespace TarnSavedData::WeaponInventory
