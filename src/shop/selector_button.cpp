#include "shop/selector_button.h"

#include "persistence/weapon_inventory.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "shop/select_weapon_button.h"
#include "shop/weapon_box.h"

void SelectorButton::Reflect(platform::Reflection<SelectorButton>& r) {
    PLATFORM_FIELD(r, objecToEnable);
    PLATFORM_FIELD(r, parentOfObjects);
}

void SelectorButton::Start() {
    const std::optional<int> weapon = WeaponOfThisObject();
    if (weapon && *weapon == TarnSavedData::WeaponInventory::Weapons::GetWeaponThatIsUsing()) Actions();
}

void SelectorButton::Actions() {
    if (platform::GameObject* group = parentOfObjects.get()) {
        const platform::Transform& children = group->transform();
        for (int i = 0; i < children.childCount(); ++i) children.GetChild(i)->gameObject().SetActive(false);
    }
    // Comes after the loop because this object may itself be a child of the group, which the loop
    // has just turned off.
    if (platform::GameObject* shown = objecToEnable.get()) shown->SetActive(true);
}

std::optional<int> SelectorButton::WeaponOfThisObject() const {
    // A select button wins over a box when the object carries both.
    if (const auto* select = GetComponent<SelectWeaponButton>()) return select->weaponToUse.Index;
    if (const auto* box = GetComponent<WeaponBox>()) return box->weapon.Index;
    return std::nullopt;
}
