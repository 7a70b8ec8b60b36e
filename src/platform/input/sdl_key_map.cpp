/*
 * Translates SDL key codes and mouse buttons into the numbers the input devices use. Keys go
 * through a table of names, which FindInputControl turns into numbers once, at the first lookup;
 * later lookups only search the finished map. Mouse buttons are worked out directly. Both lookups
 * give −1 for what has no number.
 */
#include "platform/input/sdl_key_map.h"

#include <SDL2/SDL_mouse.h>

#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/input/input_control.h"

namespace platform {

namespace {

/// SDL keys under the names of the keys they are. Keys are by their meaning in the keyboard
/// layout ("exclaim" is a key that types "!" unshifted), as the names say.
constexpr std::pair<SDL_Keycode, std::string_view> sdlKeys[] = {
    {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"}, {SDLK_CLEAR, "clear"}, {SDLK_RETURN, "return"},
    {SDLK_PAUSE, "pause"}, {SDLK_ESCAPE, "escape"}, {SDLK_SPACE, "space"}, {SDLK_EXCLAIM, "exclaim"},
    {SDLK_QUOTEDBL, "double quote"}, {SDLK_HASH, "hash"}, {SDLK_DOLLAR, "dollar"}, {SDLK_AMPERSAND, "ampersand"},
    {SDLK_QUOTE, "quote"}, {SDLK_LEFTPAREN, "left paren"}, {SDLK_RIGHTPAREN, "right paren"}, {SDLK_ASTERISK, "asterisk"},
    {SDLK_PLUS, "plus"}, {SDLK_COMMA, "comma"}, {SDLK_MINUS, "minus"}, {SDLK_PERIOD, "period"}, {SDLK_SLASH, "slash"},
    {SDLK_0, "alpha 0"}, {SDLK_1, "alpha 1"}, {SDLK_2, "alpha 2"}, {SDLK_3, "alpha 3"}, {SDLK_4, "alpha 4"},
    {SDLK_5, "alpha 5"}, {SDLK_6, "alpha 6"}, {SDLK_7, "alpha 7"}, {SDLK_8, "alpha 8"}, {SDLK_9, "alpha 9"},
    {SDLK_COLON, "colon"}, {SDLK_SEMICOLON, "semicolon"}, {SDLK_LESS, "less"}, {SDLK_EQUALS, "equals"},
    {SDLK_GREATER, "greater"}, {SDLK_QUESTION, "question"}, {SDLK_AT, "at"}, {SDLK_LEFTBRACKET, "left bracket"},
    {SDLK_BACKSLASH, "backslash"}, {SDLK_RIGHTBRACKET, "right bracket"}, {SDLK_CARET, "caret"},
    {SDLK_UNDERSCORE, "underscore"}, {SDLK_BACKQUOTE, "back quote"},
    {SDLK_a, "a"}, {SDLK_b, "b"}, {SDLK_c, "c"}, {SDLK_d, "d"}, {SDLK_e, "e"}, {SDLK_f, "f"}, {SDLK_g, "g"},
    {SDLK_h, "h"}, {SDLK_i, "i"}, {SDLK_j, "j"}, {SDLK_k, "k"}, {SDLK_l, "l"}, {SDLK_m, "m"}, {SDLK_n, "n"},
    {SDLK_o, "o"}, {SDLK_p, "p"}, {SDLK_q, "q"}, {SDLK_r, "r"}, {SDLK_s, "s"}, {SDLK_t, "t"}, {SDLK_u, "u"},
    {SDLK_v, "v"}, {SDLK_w, "w"}, {SDLK_x, "x"}, {SDLK_y, "y"}, {SDLK_z, "z"}, {SDLK_DELETE, "delete"},
    {SDLK_KP_0, "keypad 0"}, {SDLK_KP_1, "keypad 1"}, {SDLK_KP_2, "keypad 2"}, {SDLK_KP_3, "keypad 3"},
    {SDLK_KP_4, "keypad 4"}, {SDLK_KP_5, "keypad 5"}, {SDLK_KP_6, "keypad 6"}, {SDLK_KP_7, "keypad 7"},
    {SDLK_KP_8, "keypad 8"}, {SDLK_KP_9, "keypad 9"}, {SDLK_KP_PERIOD, "keypad period"},
    {SDLK_KP_DIVIDE, "keypad divide"}, {SDLK_KP_MULTIPLY, "keypad multiply"}, {SDLK_KP_MINUS, "keypad minus"},
    {SDLK_KP_PLUS, "keypad plus"}, {SDLK_KP_ENTER, "keypad enter"}, {SDLK_KP_EQUALS, "keypad equals"},
    {SDLK_UP, "up"}, {SDLK_DOWN, "down"}, {SDLK_RIGHT, "right"}, {SDLK_LEFT, "left"}, {SDLK_INSERT, "insert"},
    {SDLK_HOME, "home"}, {SDLK_END, "end"}, {SDLK_PAGEUP, "page up"}, {SDLK_PAGEDOWN, "page down"},
    {SDLK_F1, "f1"}, {SDLK_F2, "f2"}, {SDLK_F3, "f3"}, {SDLK_F4, "f4"}, {SDLK_F5, "f5"}, {SDLK_F6, "f6"},
    {SDLK_F7, "f7"}, {SDLK_F8, "f8"}, {SDLK_F9, "f9"}, {SDLK_F10, "f10"}, {SDLK_F11, "f11"}, {SDLK_F12, "f12"},
    {SDLK_F13, "f13"}, {SDLK_F14, "f14"}, {SDLK_F15, "f15"},
    {SDLK_NUMLOCKCLEAR, "numlock"}, {SDLK_CAPSLOCK, "caps lock"}, {SDLK_SCROLLLOCK, "scroll lock"},
    {SDLK_RSHIFT, "right shift"}, {SDLK_LSHIFT, "left shift"}, {SDLK_RCTRL, "right control"},
    {SDLK_LCTRL, "left control"}, {SDLK_RALT, "right alt"}, {SDLK_LALT, "left alt"}, {SDLK_RGUI, "right command"},
    {SDLK_LGUI, "left command"}, {SDLK_MODE, "alt gr"}, {SDLK_HELP, "help"}, {SDLK_PRINTSCREEN, "print"},
    {SDLK_SYSREQ, "sys req"}, {SDLK_MENU, "menu"}, {SDLK_APPLICATION, "menu"},
};

// Going through names keeps the key numbers in one place: a renumbering behind FindInputControl
// needs no change here. The index is stored as it comes, so each name in the table has to be one
// that FindInputControl knows.
std::unordered_map<SDL_Keycode, int> buildKeyMap() {
    std::unordered_map<SDL_Keycode, int> map;
    // Two SDL keys may share a name and so a number, as SDLK_MENU and SDLK_APPLICATION do with
    // "menu". Should one SDL key be listed twice, emplace keeps the first entry.
    for (const auto& [key, name] : sdlKeys) map.emplace(key, FindInputControl(name).index);
    return map;
}

} // namespace

int KeyFromSdl(SDL_Keycode key) {
    // Built at the first call rather than at program start, so it does not depend on the order in
    // which other files' static data is set up. The language makes this initialization safe across
    // threads.
    static const std::unordered_map<SDL_Keycode, int> map = buildKeyMap();
    const auto found = map.find(key);
    // SDLK_F16, for example, is not in the table and gives −1.
    return found == map.end() ? -1 : found->second;
}

int MouseButtonFromSdl(Uint8 button) {
    // SDL counts left 1, middle 2, right 3, while here right comes before middle, so these three
    // cannot be handled by subtracting 1.
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Further buttons keep SDL's order, one lower: the first side button, SDL's 4, becomes 3. The
    // subtraction is done in int, so a button of 0 gives −1 rather than wrapping round to 255.
    default: return button - 1 < mouseButtonCount ? button - 1 : -1;
    }
}

} // namespace platform
