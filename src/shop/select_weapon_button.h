#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "weapons/list_of_weapons.h"

/// Puts a weapon in the player's hand, when clicked: the saved choice, the player of a level open
/// behind the menu, and the scene's weapon boxes and displays. Owning it is not required.
class SelectWeaponButton : public platform::Behaviour {
public:
    TarnLists::ListOfWeapons weaponToUse;

    static void Reflect(platform::Reflection<SelectWeaponButton>& r);

    void OnPointerClick(const platform::PointerEventData&) override { SelectWeapon(); }

    /// Chooses `weaponToUse`; a weapon outside the catalogue (other than -1, no weapon) is
    /// refused with one error.
    void SelectWeapon();
};
