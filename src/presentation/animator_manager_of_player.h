#pragma once

#include <string>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
}

/// Copies flags of the player state table into boolean parameters of the object's `Animator`
/// (or, without one, the first below it), every 0.075 s while enabled. Row i pairs
/// `playerStates[i]` with `parameterNames[i]`; the two weapon pseudo-states read the weapon
/// category of their row from the category lists. On a mount it is off until riding switches
/// it on, and it mirrors only while that mount is the one ridden.
class AnimatorManagerOfPlayer : public platform::Behaviour {
public:
    std::vector<TarnEnumerations::PlayerStatesEnum> playerStates;
    /// Per row: the attack category read when the row's state is `PlayerAttackWithWeapon`.
    std::vector<int> selectedCategoryOfAttack;
    /// Per row: the weapon category read when the row's state is `PlayerIsUsingSpecificWeaponCategory`.
    std::vector<int> categoryOfWeaponSelected;
    std::vector<std::string> parameterNames;

    static void Reflect(platform::Reflection<AnimatorManagerOfPlayer>& r);

    platform::Handle<platform::Animator> currentAnimator;
    /// The component was switched off, so its refresh routine has to start again.
    bool objectDisabled = false;

    /// Writes every row's state into its parameter once.
    void Refresh();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartRefreshing();
    platform::Routine KeepRefreshing();
    bool RowValue(size_t row);
    /// The row's entry of a category list; `found` false (reported once) when the list is too short.
    int CategoryOfRow(const std::vector<int>& categories, size_t row, const char* listName, bool& found);
    bool IsAnotherMount() const;

    platform::RoutineId m_refreshing = 0;
};
