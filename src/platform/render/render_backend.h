#pragma once

#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"

namespace platform {

/// Where frames are drawn: a window, or memory. Every backend draws the same `DrawList`.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// The drawing surface in pixels.
    virtual glm::ivec2 size() const = 0;
    /// Draws a frame and shows it.
    virtual void Present(const DrawList& frame) = 0;
    /// Draws a frame into `pixels` without showing it; false (with a log line) when it cannot.
    virtual bool Capture(const DrawList& frame, Bitmap& pixels) = 0;
};

} // namespace platform
