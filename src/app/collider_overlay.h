#pragma once

#include "platform/render/drawable.h"

namespace app {

/// Draws every active collider of the scene over it, for a designer to see what collides:
/// solid shapes green, triggers yellow, one-way platforms cyan.
class ColliderOverlay final : public platform::Drawable {
public:
    bool shown() const { return m_shown; }
    void Toggle();

    platform::DrawKey drawKey() const override;
    void Draw(platform::FrameContext& frame) override;

private:
    bool m_shown = false;
};

} // namespace app
