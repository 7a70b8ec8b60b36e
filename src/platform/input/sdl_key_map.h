#pragma once

#include <SDL2/SDL_keycode.h>

namespace platform {

/// The key number (as `FindInputControl` gives it) of an SDL key, or −1 for keys no name reaches.
int KeyFromSdl(SDL_Keycode key);

/// The mouse button number ("mouse N") of an SDL button, or −1 beyond "mouse 6".
int MouseButtonFromSdl(Uint8 button);

} // namespace platform
