#include "platform/sdl/sdl_libraries.h"

#if PLATFORMER_SDL_ON_DEMAND

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

// Each SDL function the game calls, defined here under its own name: the first call looks the
// function up in its library (opening it then) and every call goes on to it. The definitions
// must match the declarations of SDL's headers, so a wrong parameter list does not compile.
#define PLATFORM_SDL_FUNCTION(result, name, parameters, arguments)                                                     \
    extern "C" result name parameters {                                                                               \
        static const auto function = reinterpret_cast<decltype(&name)>(platform::SdlFunction(#name));                 \
        return function arguments;                                                                                     \
    }

// SDL itself: subsystems, the window and its renderer, events, input devices, surfaces.
PLATFORM_SDL_FUNCTION(SDL_RWops*, SDL_AllocRW, (), ())
PLATFORM_SDL_FUNCTION(SDL_Surface*, SDL_ConvertSurfaceFormat,
                      (SDL_Surface* src, Uint32 pixel_format, Uint32 flags),
                      (src, pixel_format, flags))
PLATFORM_SDL_FUNCTION(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
                      (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                      (pixels, width, height, depth, pitch, format))
PLATFORM_SDL_FUNCTION(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags))
PLATFORM_SDL_FUNCTION(SDL_Texture*, SDL_CreateTexture,
                      (SDL_Renderer* renderer, Uint32 format, int access, int w, int h),
                      (renderer, format, access, w, h))
PLATFORM_SDL_FUNCTION(SDL_Window*, SDL_CreateWindow,
                      (const char* title, int x, int y, int w, int h, Uint32 flags),
                      (title, x, y, w, h, flags))
PLATFORM_SDL_FUNCTION(void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer))
PLATFORM_SDL_FUNCTION(void, SDL_DestroyTexture, (SDL_Texture* texture), (texture))
PLATFORM_SDL_FUNCTION(void, SDL_DestroyWindow, (SDL_Window* window), (window))
PLATFORM_SDL_FUNCTION(void, SDL_FreeRW, (SDL_RWops* area), (area))
PLATFORM_SDL_FUNCTION(void, SDL_FreeSurface, (SDL_Surface* surface), (surface))
PLATFORM_SDL_FUNCTION(void, SDL_GameControllerClose, (SDL_GameController* gamecontroller), (gamecontroller))
PLATFORM_SDL_FUNCTION(SDL_GameController*, SDL_GameControllerFromInstanceID, (SDL_JoystickID joyid), (joyid))
PLATFORM_SDL_FUNCTION(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController* gamecontroller), (gamecontroller))
PLATFORM_SDL_FUNCTION(const char*, SDL_GameControllerName, (SDL_GameController* gamecontroller), (gamecontroller))
PLATFORM_SDL_FUNCTION(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
PLATFORM_SDL_FUNCTION(const char*, SDL_GetCurrentVideoDriver, (), ())
PLATFORM_SDL_FUNCTION(const char*, SDL_GetError, (), ())
PLATFORM_SDL_FUNCTION(int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h))
PLATFORM_SDL_FUNCTION(SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id))
PLATFORM_SDL_FUNCTION(Uint32, SDL_GetWindowID, (SDL_Window* window), (window))
PLATFORM_SDL_FUNCTION(void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))
PLATFORM_SDL_FUNCTION(void, SDL_GetWindowSizeInPixels, (SDL_Window* window, int* w, int* h), (window, w, h))
PLATFORM_SDL_FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags))
PLATFORM_SDL_FUNCTION(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
PLATFORM_SDL_FUNCTION(void, SDL_JoystickClose, (SDL_Joystick* joystick), (joystick))
PLATFORM_SDL_FUNCTION(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick* joystick), (joystick))
PLATFORM_SDL_FUNCTION(const char*, SDL_JoystickName, (SDL_Joystick* joystick), (joystick))
PLATFORM_SDL_FUNCTION(SDL_Joystick*, SDL_JoystickOpen, (int device_index), (device_index))
PLATFORM_SDL_FUNCTION(int, SDL_LockSurface, (SDL_Surface* surface), (surface))
PLATFORM_SDL_FUNCTION(int, SDL_PollEvent, (SDL_Event* event), (event))
PLATFORM_SDL_FUNCTION(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
PLATFORM_SDL_FUNCTION(int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer))
PLATFORM_SDL_FUNCTION(int, SDL_RenderGeometry,
                      (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int num_vertices, const int* indices, int num_indices),
                      (renderer, texture, vertices, num_vertices, indices, num_indices))
PLATFORM_SDL_FUNCTION(void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer))
PLATFORM_SDL_FUNCTION(int, SDL_RenderReadPixels,
                      (SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
                      (renderer, rect, format, pixels, pitch))
PLATFORM_SDL_FUNCTION(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode))
PLATFORM_SDL_FUNCTION(int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
PLATFORM_SDL_FUNCTION(int, SDL_SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode))
PLATFORM_SDL_FUNCTION(int, SDL_SetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode scaleMode), (texture, scaleMode))
PLATFORM_SDL_FUNCTION(int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags))
PLATFORM_SDL_FUNCTION(void, SDL_UnlockSurface, (SDL_Surface* surface), (surface))
PLATFORM_SDL_FUNCTION(int, SDL_UpdateTexture,
                      (SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch),
                      (texture, rect, pixels, pitch))
PLATFORM_SDL_FUNCTION(char*, SDL_getenv, (const char* name), (name))
PLATFORM_SDL_FUNCTION(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))

// Pictures.
PLATFORM_SDL_FUNCTION(SDL_Surface*, IMG_Load, (const char* file), (file))
PLATFORM_SDL_FUNCTION(int, IMG_SavePNG_RW, (SDL_Surface* surface, SDL_RWops* dst, int freedst), (surface, dst, freedst))

// Fonts.
PLATFORM_SDL_FUNCTION(void, TTF_CloseFont, (TTF_Font* font), (font))
PLATFORM_SDL_FUNCTION(int, TTF_Init, (), ())
PLATFORM_SDL_FUNCTION(TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
PLATFORM_SDL_FUNCTION(void, TTF_Quit, (), ())
PLATFORM_SDL_FUNCTION(SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,
                      (TTF_Font* font, const char* text, SDL_Color fg, Uint32 wrapLength),
                      (font, text, fg, wrapLength))
PLATFORM_SDL_FUNCTION(void, TTF_SetFontStyle, (TTF_Font* font, int style), (font, style))
PLATFORM_SDL_FUNCTION(void, TTF_SetFontWrappedAlign, (TTF_Font* font, int align), (font, align))

// The sound mixer.
PLATFORM_SDL_FUNCTION(int, Mix_AllocateChannels, (int numchans), (numchans))
PLATFORM_SDL_FUNCTION(void, Mix_CloseAudio, (), ())
PLATFORM_SDL_FUNCTION(void, Mix_FreeChunk, (Mix_Chunk* chunk), (chunk))
PLATFORM_SDL_FUNCTION(int, Mix_HaltChannel, (int channel), (channel))
PLATFORM_SDL_FUNCTION(int, Mix_Init, (int flags), (flags))
PLATFORM_SDL_FUNCTION(Mix_Chunk*, Mix_LoadWAV, (const char* file), (file))
PLATFORM_SDL_FUNCTION(int, Mix_OpenAudio,
                      (int frequency, Uint16 format, int channels, int chunksize),
                      (frequency, format, channels, chunksize))
PLATFORM_SDL_FUNCTION(void, Mix_Pause, (int channel), (channel))
PLATFORM_SDL_FUNCTION(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops))
PLATFORM_SDL_FUNCTION(int, Mix_Playing, (int channel), (channel))
PLATFORM_SDL_FUNCTION(void, Mix_Quit, (), ())
PLATFORM_SDL_FUNCTION(void, Mix_Resume, (int channel), (channel))
PLATFORM_SDL_FUNCTION(int, Mix_Volume, (int channel, int volume), (channel, volume))

#endif
