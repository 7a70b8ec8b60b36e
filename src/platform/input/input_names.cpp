/*
 * Maps the names of keys, buttons and joystick axes to `InputControl` values through one hash
 * table. `buildNameTable` fills it from the key list, the aliases and generated button and axis
 * names, and `FindInputControl` searches it. A key's position in `keyNames` becomes its number, so
 * inserting or moving a name renumbers the keys after it.
 */
#include "platform/input/input_control.h"

#include <array>
#include <string>
#include <unordered_map>

#include "platform/input/name_hash.h"

namespace platform {

namespace {

/// Every keyboard key, in the order of its number.
constexpr auto keyNames = std::to_array<std::string_view>({
    "backspace", "tab", "clear", "return", "pause", "escape", "space", "exclaim", "double quote", "hash", "dollar",
    "ampersand", "quote", "left paren", "right paren", "asterisk", "plus", "comma", "minus", "period", "slash",
    "alpha 0", "alpha 1", "alpha 2", "alpha 3", "alpha 4", "alpha 5", "alpha 6", "alpha 7", "alpha 8", "alpha 9",
    "colon", "semicolon", "less", "equals", "greater", "question", "at", "left bracket", "backslash", "right bracket",
    "caret", "underscore", "back quote",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z", "delete",
    "keypad 0", "keypad 1", "keypad 2", "keypad 3", "keypad 4", "keypad 5", "keypad 6", "keypad 7", "keypad 8",
    "keypad 9", "keypad period", "keypad divide", "keypad multiply", "keypad minus", "keypad plus", "keypad enter",
    "keypad equals", "up", "down", "right", "left", "insert", "home", "end", "page up", "page down",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15",
    "numlock", "caps lock", "scroll lock", "right shift", "left shift", "right control", "left control", "right alt",
    "left alt", "right command", "left command", "alt gr", "help", "print", "sys req", "menu",
});

// `InputDevices` sizes its key array with the same `keyCount`, so every number handed out here has
// a state to index.
static_assert(keyNames.size() == keyCount);

/// Other names of the same physical key: one key has one state, whichever name reads it.
constexpr std::pair<std::string_view, std::string_view> keyAliases[] = {
    {"right apple", "right command"}, {"right windows", "right command"}, {"left apple", "left command"},
    {"left windows", "left command"}, {"break", "pause"},
};

/// "X axis", "Y axis", then "3rd axis" to "28th axis".
std::string axisName(int index) {
    if (index == 0) return "X axis";
    if (index == 1) return "Y axis";
    const int number = index + 1;
    const int lastDigit = number % 10;
    // Numbers ending in 11 to 13 take "th" whatever their last digit: index 10 gives "11th axis",
    // while index 20 gives "21st axis".
    const bool teen = number % 100 >= 11 && number % 100 <= 13;
    const char* suffix = teen ? "th" : lastDigit == 1 ? "st" : lastDigit == 2 ? "nd" : lastDigit == 3 ? "rd" : "th";
    return std::to_string(number) + suffix + " axis";
}

using NameTable = std::unordered_map<std::string, InputControl, NameHash, std::equal_to<>>;

NameTable buildNameTable() {
    using Kind = InputControl::Kind;
    NameTable table;
    for (size_t i = 0; i < keyNames.size(); ++i) table.emplace(keyNames[i], InputControl{Kind::Key, 0, static_cast<uint8_t>(i)});
    // An alias copies the control of its key, so the keys must already be in the table: `at`
    // throws for a name it can't find.
    for (const auto& [alias, key] : keyAliases) table.emplace(alias, table.at(std::string(key)));
    for (int i = 0; i < mouseButtonCount; ++i)
        table.emplace("mouse " + std::to_string(i), InputControl{Kind::MouseButton, 0, static_cast<uint8_t>(i)});
    for (int button = 0; button < joystickButtonCount; ++button) {
        // Joystick 0 stands for a name that gives no joystick; the inner loop adds the numbered
        // forms, such as "joystick 2 button 3".
        table.emplace("joystick button " + std::to_string(button), InputControl{Kind::JoystickButton, 0, static_cast<uint8_t>(button)});
        for (int joystick = 1; joystick <= joystickCount; ++joystick) {
            table.emplace("joystick " + std::to_string(joystick) + " button " + std::to_string(button),
                          InputControl{Kind::JoystickButton, static_cast<uint8_t>(joystick), static_cast<uint8_t>(button)});
        }
    }
    for (int i = 0; i < joystickAxisCount; ++i) table.emplace(axisName(i), InputControl{Kind::Axis, 0, static_cast<uint8_t>(i)});
    return table;
}

} // namespace

// The name must match exactly, including case and spaces; an unknown one returns a default
// `InputControl`.
InputControl FindInputControl(std::string_view name) {
    // Built on the first call and shared by later ones.
    static const NameTable table = buildNameTable();
    const auto found = table.find(name);
    return found == table.end() ? InputControl{} : found->second;
}

} // namespace platform
