#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "catalogues/tarn_enumerations.h"

/// The blackboard of the running level's player: named flags that movement, life, weapons,
/// powers and mounts set and that animation, sounds, activators, timers and game flow read;
/// beside them, per weapon category, whether it is attacking and whether it is in the
/// player's hands. One table for the game; the player hub rebuilds it for every new player.
///
/// Reading a state or category without an entry gives no value (and one error line): callers
/// skip their work then. Test a read with `== true` or `value_or`, never as a bare condition.
class PlayerStates {
public:
    PlayerStates() = delete;

    static constexpr int stateCount = 36;
    /// The player flags by state number; states without an entry hold no value.
    using StatusList = std::array<std::optional<bool>, stateCount>;
    /// Flags by weapon category number.
    using CategoryList = std::unordered_map<int, bool>;

    /// Rebuilds the table: every player flag false except the two category pseudo-states,
    /// which get no entry, and both category maps false for each category of the weapon
    /// catalogue.
    static void InicializeStates();

    /// Stores a flag, adding its entry when it has none.
    static void SetPlayerStateValue(TarnEnumerations::PlayerStatesEnum stateToChange, bool newValue);
    static std::optional<bool> GetPlayerStateValue(TarnEnumerations::PlayerStatesEnum customEvent);
    /// True when the flag has an entry and it is raised.
    static bool IsRaised(TarnEnumerations::PlayerStatesEnum state) { return GetPlayerStateValue(state) == true; }
    /// The level is won or lost.
    static bool LevelIsOver() {
        return IsRaised(TarnEnumerations::PlayerStatesEnum::PlayerWinLevel) || IsRaised(TarnEnumerations::PlayerStatesEnum::PlayerLoseLevel);
    }

    /// Whether the player attacks with a weapon of this category right now.
    static void SetAttackCategoryStateValue(int attackCategorie, bool newValue);
    static std::optional<bool> GetAttackCategoryStateValue(int attackCategorie);

    /// Marks the category of the weapon now in the player's hands, first clearing the one
    /// marked before; with false, no category is left marked.
    static void SetStateOfUseOfWeaponCategory(int weaponCategory, bool newValue);
    static std::optional<bool> GetStateOfUseOfWeaponCategory(int weaponCategory);

    /// Clears the attack flag of every category of the weapon catalogue, whatever the argument:
    /// every caller means to clear them.
    static void SetStateValueForAllAttackCategories(bool newValueForAll);

    static const StatusList& playerStatusList();
    static const CategoryList& attackCategoriesStatusList();
    static const CategoryList& listOfWeaponCategoriesWhoIsInUse();
};
