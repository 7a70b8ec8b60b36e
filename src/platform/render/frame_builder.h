#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace platform {

/// Turns the scene into a frame: the main camera's background, then every active drawable that
/// may show, in its order (see `DrawKey`).
class FrameBuilder {
public:
    /// Builds the frame for a surface of `size` pixels into `list`.
    void Build(DrawList& list, glm::ivec2 size);
    /// The world could not be drawn in the last frame: there are world drawables but no camera.
    bool missedCamera() const { return m_missedCamera; }

private:
    struct Entry {
        uint64_t key;
        uint64_t sequence;
        Drawable* drawable;
    };
    std::vector<Entry> m_order;
    bool m_missedCamera = false;
};

} // namespace platform
