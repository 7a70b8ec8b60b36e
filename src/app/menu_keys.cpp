#include "app/menu_keys.h"

#include <cmath>

#include "core/player.h"
#include "core/player_states.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace app {

namespace {

/// A key or controller button went down this frame: one of `names`.
bool AnyDown(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (platform::Input::GetKeyDown(name)) return true;
    return false;
}

/// -1, 0 or 1: the stick's side of the middle, once it is past half way.
float Side(float axis) { return std::abs(axis) < 0.5f ? 0.0f : std::copysign(1.0f, axis); }

} // namespace

platform::MenuNavigation::Commands MenuKeys::operator()() {
    platform::MenuNavigation::Commands commands;
    const platform::Vector2 stick{Side(platform::Input::GetAxis("X axis")), Side(platform::Input::GetAxis("Y axis"))};
    if (stick != m_stickDirection) commands.move = stick;
    m_stickDirection = stick;
    if (AnyDown({"left", "joystick button 13"})) commands.move = {-1.0f, 0.0f};
    if (AnyDown({"right", "joystick button 14"})) commands.move = {1.0f, 0.0f};
    if (AnyDown({"up", "joystick button 11"})) commands.move = {0.0f, 1.0f};
    if (AnyDown({"down", "joystick button 12"})) commands.move = {0.0f, -1.0f};
    commands.confirm = AnyDown({"return", "keypad enter", "joystick button 0"});
    return commands;
}

bool MenusTakeKeys() {
    using TarnEnumerations::PlayerStatesEnum;
    return !Player::instance() || platform::Time::timeScale() == 0.0f || PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel) ||
           PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel);
}

} // namespace app
