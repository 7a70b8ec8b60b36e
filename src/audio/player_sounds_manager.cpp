#include "audio/player_sounds_manager.h"

#include "catalogues/weapon_factory.h"
#include "core/player_states.h"
#include "input/input_controls.h"
#include "persistence/weapon_inventory.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

/// The attack flag of the weapon in use's category; false unarmed or with an unknown weapon.
bool AttackingWithTheWeaponInUse() {
    const int weapon = TarnSavedData::WeaponInventory::Weapons::GetWeaponThatIsUsing();
    if (weapon == -1) return false;
    const WeaponData* data = WeaponFactory::instance().GetWeapon(weapon);
    return data && PlayerStates::GetAttackCategoryStateValue(data->weaponCategory) == true;
}

bool Holds(const ConditionsForSoundsOfPlayer& conditions, size_t k) {
    const PlayerStatesEnum state = conditions.playerStates[k];
    if (state == PlayerStatesEnum::PlayerAttackWithWeapon) return AttackingWithTheWeaponInUse();
    return k < conditions.playWhenIs.size() && PlayerStates::GetPlayerStateValue(state) == conditions.playWhenIs[k];
}

} // namespace

bool PlayerSoundsManager::Triggered(size_t entry) const {
    if (entry >= conditionsOfStates.size()) return false;
    const ConditionsForSoundsOfPlayer& conditions = conditionsOfStates[entry];
    for (size_t k = 0; k < conditions.playerStates.size(); ++k) {
        if (!Holds(conditions, k)) return false;
    }
    if (entry < useInputControl.size() && useInputControl[entry])
        return entry < inputControl.size() && InputControls::GetControlDown(inputControl[entry]);
    return true;
}

void PlayerSoundsManager::Update() {
    for (size_t entry = 0; entry < audioClip.size(); ++entry) Drive(entry, Triggered(entry), *this);
}
