#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "platform/render/affine2d.h"
#include "platform/render/draw_list.h"
#include "platform/render/rect.h"
#include "platform/render/rgba8.h"

namespace platform {

class RectTransform;

/// A UI element that is drawn: in its rectangle, in `color`. With `raycastTarget` it also
/// catches pointers (see `UiEventSystem`). Gives its object a `RectTransform` when it has none.
class Graphic : public Behaviour {
public:
    Color color;

    static void Reflect(Reflection<Graphic>& r);

    /// Catches pointers; false lets them through to what lies below.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool value);

    /// Multiplies `color` as it is drawn: buttons and the other selectables show their state
    /// (highlighted, pressed, disabled) with it.
    Color stateTint;
    Color shownColor() const { return color * stateTint; }

    RectTransform* rectTransform() const;

    /// Adds its shape: `rect` is its rectangle in its own space, `toPixels` maps that space to
    /// the frame's pixels.
    virtual void Paint(DrawList& list, const Rect& rect, const Affine2D& toPixels) = 0;

    void Awake() override;

private:
    bool m_raycastTarget = true;
};

} // namespace platform
