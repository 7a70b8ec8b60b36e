#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/input_controls_manager.h"

/// The keys of each control as the player chose them, kept in the store by key names under the
/// control's name ("keysOfControlJump" = "space, w"), else the catalogue's own.
namespace ControlKeys {

/// The store keys of the controls' keys begin so; every save slot shares them.
inline constexpr std::string_view storeKeyPrefix = "keysOfControl";

/// The store key holding the player's keys of a control.
std::string StoreKey(std::string_view controlName);

/// The control's keys: the player's choice where one is stored (its names that are no key are
/// left out, after one error line), else the catalogue's.
std::vector<std::string_view> Of(const InputControlsManager& catalogue, int control);

/// Stores the player's keys of a control; the active reader of controls applies them at once.
void Choose(const InputControlsManager& catalogue, int control, const std::vector<std::string_view>& keys);

/// Forgets every choice of the player: the catalogue's keys again, at once.
void RestoreDefaults(const InputControlsManager& catalogue);

/// The control that has `key` among its keys, or -1.
int ControlWithKey(const InputControlsManager& catalogue, std::string_view key);

} // namespace ControlKeys
