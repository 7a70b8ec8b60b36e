#pragma once

#include "shop/selection_box.h"
#include "weapons/list_of_weapons.h"

/// A weapon of the collection: locked until bought, owned, or the one in hand. It refreshes when
/// its object becomes active or inactive, and when a weapon is bought or chosen.
class WeaponBox : public SelectionBox {
public:
    TarnLists::ListOfWeapons weapon;

    static void Reflect(platform::Reflection<WeaponBox>& r);

    void OnEnable() override { RefreshSelection(); }
    void OnDisable() override { RefreshSelection(); }

    /// Refreshes every weapon box of the scene, after the player's weapons changed.
    static void RefreshAll();

protected:
    std::string ProblemOfTheThing() const override;
    bool IsInInventory() const override;
    bool IsChosen() const override;
};
