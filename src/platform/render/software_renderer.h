#pragma once

#include "platform/render/render_backend.h"

namespace platform {

/// Draws frames into memory, for headless runs, screenshots and tests; needs no display.
///
/// A presented frame is kept and its pixels are made and filled when they are first read: a
/// headless run that never looks at its frames pays only for building them.
class SoftwareRenderer final : public RenderBackend {
public:
    SoftwareRenderer(int width, int height);

    glm::ivec2 size() const override { return m_size; }
    void Present(const DrawList& frame) override;
    bool Capture(const DrawList& frame, Bitmap& pixels) override;

    /// The last presented frame.
    const Bitmap& pixels();

private:
    glm::ivec2 m_size;
    DrawList m_frame;
    Bitmap m_pixels;
    bool m_filled = true;
};

} // namespace platform
