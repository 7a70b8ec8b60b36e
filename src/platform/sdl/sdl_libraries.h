#pragma once

#include <string>

namespace platform {

/// The shared libraries of SDL the game calls: its core (window, events, input devices,
/// surfaces), image decoding, font rendering and the sound mixer.
enum class SdlLibrary { Core, Image, Font, Mixer };

/// Makes `library` ready to call, with SDL's core that it builds on; false with `error` naming
/// the library and the reason when it is not there. A desktop build opens each library the
/// first time a feature needs it, so that a headless run loads none of SDL; a build that links
/// them (the web page) has them from the start. Code that begins using a library (a window,
/// the mixer, the first text, the first picture) asks here first, so that a missing one is an
/// error it can report rather than a call that cannot be made.
bool OpenSdlLibrary(SdlLibrary library, std::string& error);

#if PLATFORMER_SDL_ON_DEMAND
/// The address of the SDL function `name` in the library its prefix names ("SDL_", "IMG_",
/// "TTF_", "Mix_"), opening the library first; the game's SDL calls go through it
/// (`sdl_functions.cpp`). A function that cannot be found is a broken installation: the game
/// says so and stops.
void* SdlFunction(const char* name);
#endif

} // namespace platform
