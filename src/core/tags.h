#pragma once

#include <string_view>

/// The object tags the game logic tells objects apart by; scenes tag their objects with them.
namespace tags {

inline constexpr std::string_view player = "Player";
inline constexpr std::string_view mount = "Mount";

} // namespace tags

/// The physics layers the game logic queries; the project settings name them.
namespace layers {

inline constexpr std::string_view ground = "Ground";

} // namespace layers
