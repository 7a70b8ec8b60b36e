/*
 * Drains SDL's queue each frame, passing every event to the listeners; a quit request, once seen,
 * stays set.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL2/SDL.h>

namespace platform {

SdlEvents::SdlEvents() { SDL_InitSubSystem(SDL_INIT_EVENTS); }

SdlEvents::~SdlEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void SdlEvents::BeginFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) m_quit = true;
        events.Invoke(event);
    }
}

} // namespace platform
