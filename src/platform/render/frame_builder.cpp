/*
 * Gathers the active drawables, drops those that cannot show, sorts the rest and has each append
 * itself to the list.
 */
#include "platform/render/frame_builder.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace platform {

void FrameBuilder::Build(DrawList& list, glm::ivec2 size) {
    const Camera* camera = Camera::main();
    list.Reset(camera ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 1.0f});

    // Flips y: at a height of 600, screen y 0 becomes pixel row 600 and screen y 600 becomes row
    // 0.
    const Affine2D screenToPixels{glm::mat2(1.0f, 0.0f, 0.0f, -1.0f), Vector2(0.0f, static_cast<float>(size.y))};
    FrameContext frame{list, size, screenToPixels, camera, camera ? screenToPixels * camera->worldToScreen() : Affine2D{}};

    m_order.clear();
    m_missedCamera = false;
    for (Drawable* drawable : Drawable::active()) {
        const DrawKey key = drawable->drawKey();
        if (key.space == DrawKey::Space::World && !camera) {
            m_missedCamera = true;
            continue;
        }
        if (drawable->MayShow(frame)) m_order.push_back({key.Packed(), drawable->drawSequence(), drawable});
    }
    // std::sort is not stable, so drawables with equal keys keep their enabling order only through
    // the sequence.
    std::sort(m_order.begin(), m_order.end(),
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
    for (const Entry& entry : m_order) entry.drawable->Draw(frame);
}

} // namespace platform
