#include "platform/render/software_renderer.h"

#include <algorithm>

#include "platform/render/software_rasterizer.h"

namespace platform {

SoftwareRenderer::SoftwareRenderer(int width, int height) : m_size(std::max(width, 1), std::max(height, 1)) {}

void SoftwareRenderer::Present(const DrawList& frame) {
    m_frame = frame;
    m_filled = false;
}

bool SoftwareRenderer::Capture(const DrawList& frame, Bitmap& pixels) {
    pixels = Bitmap(m_size.x, m_size.y);
    Rasterize(frame, pixels);
    return true;
}

const Bitmap& SoftwareRenderer::pixels() {
    if (m_pixels.empty()) m_pixels = Bitmap(m_size.x, m_size.y);
    if (!m_filled) {
        Rasterize(m_frame, m_pixels);
        m_filled = true;
    }
    return m_pixels;
}

} // namespace platform
