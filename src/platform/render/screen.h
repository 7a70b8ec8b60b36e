#pragma once

#include "platform/core/event.h"

namespace platform {

/// The drawing surface in pixels: the window, or the picture of a headless run.
class Screen {
public:
    static int width();
    static int height();
    /// Set by the render module as the surface changes.
    static void SetSize(int width, int height);

    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 720;

    /// The game fills the display; a window follows the wish at its next frame, a headless run
    /// only keeps it.
    static bool fullscreen();
    static void SetFullscreen(bool fullscreen);

    /// Raised with false when the window loses the keyboard focus (another window took it, the
    /// game went to the background) and with true when it has it again.
    static Event<bool>& focusChanged();
    /// Told by the window as it loses or regains the focus.
    static void NotifyFocus(bool focused);
};

} // namespace platform
