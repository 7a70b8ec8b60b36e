#pragma once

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
};

} // namespace platform
