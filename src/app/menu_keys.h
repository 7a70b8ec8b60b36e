#pragma once

#include "platform/ui/menu_navigation.h"

namespace app {

/// The keys and controller inputs that work the menus: the arrows, the controller's pad and left
/// stick move the focus; return and button A confirm (space stays the jump). Reads one frame; a
/// stick counts once as it crosses half way.
class MenuKeys {
public:
    platform::MenuNavigation::Commands operator()();

private:
    platform::Vector2 m_stickDirection{0.0f};
};

/// Whether the menus take those keys now: in a scene without a player, while the game is paused,
/// and once the level is won or lost; never while a level is played, where they move the player.
bool MenusTakeKeys();

} // namespace app
