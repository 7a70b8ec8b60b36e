#include "audio/player_sounds_manager.h"

#include "catalogues/weapon_factory.h"
#include "core/player_states.h"
#include "input/input_controls.h"
#include "persistence/weapon_inventory.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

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
    // This state ignores `playWhenIs[k]`: it holds only during an attack, also where the list says
    // false or is too short.
    if (state == PlayerStatesEnum::PlayerAttackWithWeapon) return AttackingWithTheWeaponInUse();
    return k < conditions.playWhenIs.size() && PlayerStates::GetPlayerStateValue(state) == conditions.playWhenIs[k];
}

} // namespace

void PlayerSoundsManager::Reflect(platform::Reflection<PlayerSoundsManager>& r) {
    PLATFORM_FIELD(r, audioSource);
    PLATFORM_FIELD(r, conditionsOfStates);
    PLATFORM_FIELD(r, useInputControl);
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, audioClip);
    PLATFORM_FIELD(r, playLikeLoop);
}

bool PlayerSoundsManager::Triggered(size_t entry) const {
    if (entry >= conditionsOfStates.size()) return false;
    const ConditionsForSoundsOfPlayer& conditions = conditionsOfStates[entry];
    for (size_t k = 0; k < conditions.playerStates.size(); ++k) {
        if (!Holds(conditions, k)) return false;
    }
    // Reached only when the states hold; an entry that asks for input but has no control is not
    // triggered.
    if (entry < useInputControl.size() && useInputControl[entry])
        return entry < inputControl.size() && InputControls::GetControlDown(inputControl[entry]);
    return true;
}

void PlayerSoundsManager::Update() {
    for (size_t entry = 0; entry < audioClip.size(); ++entry) Drive(entry, Triggered(entry), *this);
}
