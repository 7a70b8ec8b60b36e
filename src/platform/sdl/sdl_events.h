#pragma once

#include <SDL2/SDL_events.h>

#include "platform/core/engine_module.h"
#include "platform/core/event.h"

namespace platform {

/// Pumps SDL's events once at the start of each frame and hands each to its listeners
/// (the window, the input devices). Only windowed runs have one.
class SdlEvents final : public EngineModule {
public:
    SdlEvents();
    ~SdlEvents() override;

    void BeginFrame() override;

    /// Every event of the frame, in arrival order.
    Event<const SDL_Event&> events;
    /// The window was closed or the system asked the game to quit.
    bool quitRequested() const { return m_quit; }

private:
    bool m_quit = false;
};

} // namespace platform
