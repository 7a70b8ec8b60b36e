#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/catalogue.h"
#include "platform/core/reflection.h"

namespace input_names_detail {

constexpr int joystickButtonsPerBlock = 20;
constexpr int joystickButtonNameCount = 5 * joystickButtonsPerBlock;

/// Room for the longest button name, "joystick 4 button 19".
struct JoystickButtonText {
    std::array<std::array<char, 24>, joystickButtonNameCount> text{};
    std::array<size_t, joystickButtonNameCount> length{};
};

/// Index B (0 to 19) names button B of any joystick; index 20 J + B names button B of joystick J.
constexpr JoystickButtonText MakeJoystickButtonText() {
    JoystickButtonText names;
    for (int index = 0; index < joystickButtonNameCount; ++index) {
        auto& text = names.text[index];
        size_t length = 0;
        auto append = [&](std::string_view part) {
            for (char c : part) text[length++] = c;
        };
        auto appendNumber = [&](int number) {
            if (number >= 10) text[length++] = static_cast<char>('0' + number / 10);
            text[length++] = static_cast<char>('0' + number % 10);
        };
        append("joystick ");
        if (const int joystick = index / joystickButtonsPerBlock; joystick > 0) {
            appendNumber(joystick);
            append(" ");
        }
        append("button ");
        appendNumber(index % joystickButtonsPerBlock);
        names.length[index] = length;
    }
    return names;
}

inline constexpr JoystickButtonText joystickButtonText = MakeJoystickButtonText();

constexpr std::array<std::string_view, joystickButtonNameCount> MakeJoystickButtonNames() {
    std::array<std::string_view, joystickButtonNameCount> names;
    for (int index = 0; index < joystickButtonNameCount; ++index)
        names[index] = std::string_view(joystickButtonText.text[index].data(), joystickButtonText.length[index]);
    return names;
}

} // namespace input_names_detail

/// The catalogue of named input controls, read from the designers' file
/// "Data/InputControlsManager" on first use and kept for the game (a bad file gives no
/// controls). Game logic asks for a control by number (its position in `inputNames`); the
/// catalogue says which key, joystick button or axis half, screen-pointer event and on-screen
/// controls drive it, through small codes into the four name tables below, and which input
/// families this build uses.
class InputControlsManager : public platform::Catalogue<InputControlsManager> {
public:
    static constexpr const char* assetName = "Data/InputControlsManager";

    /// The screen-pointer events a control can be bound to, as stored in `keyCodeCursorEvent`.
    enum class CursorEvent : int {
        None = 0,
        TouchOrClickInScreen = 1,
        SwipeUp = 2,
        SwipeDown = 3,
        SwipeRight = 4,
        SwipeLeft = 5,
    };

    /// The physical inputs of one control, names as the input devices know them; a name is
    /// empty where the control has no binding of that family.
    struct ControlBinding {
        /// Any of these keys drives the control.
        std::vector<std::string_view> keys;
        std::string_view joystickButton;
        std::string_view joystickAxis;
        /// For an axis: the positive half drives the control, or the negative one.
        bool positiveAxisHalf = true;
        CursorEvent cursorEvent = CursorEvent::None;
    };

    /// Keyboard and mouse keys are an active input family.
    bool useInPC = false;
    /// On-screen buttons and virtual joysticks are an active input family.
    bool useControlsInUI = false;
    /// Joystick buttons and axes are an active input family.
    bool useInJoystick = false;
    /// The control names; the position of a name is its control number.
    std::vector<std::string> inputNames;
    /// Per control: a position in `CustomKeyCodesPC`; read only for a control with no `keysPC` entry.
    std::vector<int> keyCodePC;
    /// Per control: the names of its keys, separated by commas ("left, a"); an empty text binds no key.
    std::vector<std::string> keysPC;
    /// Per control: a position in `CustomKeyCodesJoystickAxis` when it uses an axis, else in
    /// `CustomKeyCodesJoystick`.
    std::vector<int> keyCodeJoystick;
    /// Per control: a `CursorEvent` code, 0 for none.
    std::vector<int> keyCodeCursorEvent;
    /// Seconds a swipe in each direction stays pressed.
    float timeToKeepSwipeDown = 0.0f;
    float timeToKeepSwipeUp = 0.0f;
    float timeToKeepSwipeLeft = 0.0f;
    float timeToKeepSwipeRight = 0.0f;
    /// Per control: the joystick binding is an axis, else a button.
    std::vector<bool> useJoystickAxis;
    /// Per control with an axis: the positive half drives it, else the negative half.
    std::vector<bool> positiveAxisValue;
    /// The scene object that parents the on-screen controls; for the designers only.
    std::string nameOfParentMobileControls;
    /// Touches, clicks and swipes are an active input family.
    bool useTouchOrClickEvents = false;

    /// Keyboard and mouse key names, by `keyCodePC` code.
    static constexpr std::array<std::string_view, 140> CustomKeyCodesPC = {
        "backspace", "tab", "clear", "return", "pause", "escape", "space", "exclaim", "double quote", "hash", "dollar",
        "ampersand", "quote", "left paren", "right paren", "asterisk", "plus", "comma", "minus", "period", "slash",
        "alpha 0", "alpha 1", "alpha 2", "alpha 3", "alpha 4", "alpha 5", "alpha 6", "alpha 7", "alpha 8", "alpha 9",
        "colon", "semicolon", "less", "equals", "greater", "question", "at", "left bracket", "backslash",
        "right bracket", "caret", "underscore", "back quote", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
        "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "delete", "keypad 0", "keypad 1",
        "keypad 2", "keypad 3", "keypad 4", "keypad 5", "keypad 6", "keypad 7", "keypad 8", "keypad 9",
        "keypad period", "keypad divide", "keypad multiply", "keypad minus", "keypad plus", "keypad enter",
        "keypad equals", "up", "down", "right", "left", "insert", "home", "end", "page up", "page down", "f1", "f2",
        "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15", "numlock", "caps lock",
        "scroll lock", "right shift", "left shift", "right control", "left control", "right alt", "left alt",
        "right command", "right apple", "left command", "left apple", "left windows", "right windows", "alt gr",
        "help", "print", "sys req", "break", "menu", "mouse 0", "mouse 1", "mouse 2", "mouse 3", "mouse 4", "mouse 5",
        "mouse 6"    };
    /// Joystick button names, by `keyCodeJoystick` code: "joystick button 0" to "joystick 4 button 19".
    static constexpr std::array<std::string_view, input_names_detail::joystickButtonNameCount> CustomKeyCodesJoystick =
        input_names_detail::MakeJoystickButtonNames();
    /// Joystick axis names, by `keyCodeJoystick` code of a control that uses an axis.
    static constexpr std::array<std::string_view, 28> CustomKeyCodesJoystickAxis = {
        "X axis", "Y axis", "3rd axis", "4th axis", "5th axis", "6th axis", "7th axis", "8th axis", "9th axis",
        "10th axis", "11th axis", "12th axis", "13th axis", "14th axis", "15th axis", "16th axis", "17th axis",
        "18th axis", "19th axis", "20th axis", "21st axis", "22nd axis", "23rd axis", "24th axis", "25th axis",
        "26th axis", "27th axis", "28th axis"    };
    /// Screen-pointer event names, by `keyCodeCursorEvent` code.
    static constexpr std::array<std::string_view, 6> CursorEvents = {"None", "Touch or click in screen", "Swipe up",
                                                                     "Swipe down", "Swipe right", "Swipe left"};

    int controlCount() const;
    /// The name of a control; empty after an error line for a number outside the catalogue.
    std::string_view GetInputName(int control) const;
    /// The physical inputs of a control. A number outside the catalogue gives no binding at
    /// all, a short list or a code outside its name table no binding of that family; each
    /// after one error line.
    ControlBinding GetBinding(int control) const;

    /// The position of a key name in `CustomKeyCodesPC`, or -1 for a name that is no key there.
    static int KeyCode(std::string_view name);
    /// The key names of a text such as "left, a", as views into `CustomKeyCodesPC`; each name
    /// that is no key goes to `unknown`.
    static std::vector<std::string_view> ParseKeyNames(std::string_view text, std::vector<std::string>& unknown);
    /// Key names as `keysPC` and the store write them: "left, a".
    static std::string JoinKeyNames(const std::vector<std::string_view>& keys);

    /// Inconsistencies of the designers' data (short per-control lists, codes naming nothing).
    std::vector<std::string> ConfigurationProblems() const;

    static void Reflect(platform::Reflection<InputControlsManager>& r);
};

extern template class platform::Catalogue<InputControlsManager>;
