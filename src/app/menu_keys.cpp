#include "app/menu_keys.h"

#include <array>
#include <cmath>

#include "core/player.h"
#include "core/player_states.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace app {

namespace {

using platform::Input;
using platform::InputControl;

/// The keys and controller inputs of each menu command, found by name once.
struct MenuControls {
    InputControl xAxis = Input::FindAxis("X axis");
    InputControl yAxis = Input::FindAxis("Y axis");
    std::array<InputControl, 2> left{Input::FindButton("left"), Input::FindButton("joystick button 13")};
    std::array<InputControl, 2> right{Input::FindButton("right"), Input::FindButton("joystick button 14")};
    std::array<InputControl, 2> up{Input::FindButton("up"), Input::FindButton("joystick button 11")};
    std::array<InputControl, 2> down{Input::FindButton("down"), Input::FindButton("joystick button 12")};
    std::array<InputControl, 3> confirm{Input::FindButton("return"), Input::FindButton("keypad enter"),
                                        Input::FindButton("joystick button 0")};
};

const MenuControls& menuControls() {
    static const MenuControls controls;
    return controls;
}

/// A key or controller button went down this frame: one of `controls`.
template <size_t count>
bool AnyDown(const std::array<InputControl, count>& controls) {
    for (const InputControl control : controls)
        if (Input::GetKeyDown(control)) return true;
    return false;
}

/// -1, 0 or 1: the stick's side of the middle, once it is past half way.
float Side(float axis) { return std::abs(axis) < 0.5f ? 0.0f : std::copysign(1.0f, axis); }

} // namespace

platform::MenuNavigation::Commands MenuKeys::operator()() {
    const MenuControls& controls = menuControls();
    platform::MenuNavigation::Commands commands;
    const platform::Vector2 stick{Side(Input::GetAxis(controls.xAxis)), Side(Input::GetAxis(controls.yAxis))};
    if (stick != m_stickDirection) commands.move = stick;
    m_stickDirection = stick;
    if (AnyDown(controls.left)) commands.move = {-1.0f, 0.0f};
    if (AnyDown(controls.right)) commands.move = {1.0f, 0.0f};
    if (AnyDown(controls.up)) commands.move = {0.0f, 1.0f};
    if (AnyDown(controls.down)) commands.move = {0.0f, -1.0f};
    commands.confirm = AnyDown(controls.confirm);
    return commands;
}

bool MenusTakeKeys() {
    using TarnEnumerations::PlayerStatesEnum;
    // The missing player is tested first, so the player states are asked only when there is a
    // player.
    return !Player::instance() || platform::Time::timeScale() == 0.0f || PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel) ||
           PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel);
}

} // namespace app
