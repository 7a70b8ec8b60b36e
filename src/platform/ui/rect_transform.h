#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/render/rect.h"

namespace platform {

/// Lays a UI object out in its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle; the object's size is the distance
/// between its anchors plus `sizeDelta`, and its pivot lies at the pivot's fraction between
/// the anchors, moved by `anchoredPosition`. Sizes are in canvas units. The object's own space
/// has its origin at the pivot; the `Transform`'s rotation about z and its scale turn and scale
/// it there, its position is not used. A UI object without one is laid out as if it had the
/// default: filling its parent.
class RectTransform final : public Component {
public:
    // Every change goes through a setter, which tells the canvas above that its placements are stale.
    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 pivot() const { return m_pivot; }
    void setAnchorMin(Vector2 value) { Set(m_anchorMin, value); }
    void setAnchorMax(Vector2 value) { Set(m_anchorMax, value); }
    void setAnchoredPosition(Vector2 value) { Set(m_anchoredPosition, value); }
    void setSizeDelta(Vector2 value) { Set(m_sizeDelta, value); }
    void setPivot(Vector2 value) { Set(m_pivot, value); }
    /// Both anchors at one point of the parent's rectangle.
    void setAnchors(Vector2 point) {
        setAnchorMin(point);
        setAnchorMax(point);
    }

    static void Reflect(Reflection<RectTransform>& r);

    /// Its rectangle in its own space, in canvas units (empty outside a canvas).
    Rect rect() const;

private:
    void Set(Vector2& field, Vector2 value);

    Vector2 m_anchorMin{0.0f, 0.0f};
    Vector2 m_anchorMax{1.0f, 1.0f};
    Vector2 m_anchoredPosition{0.0f, 0.0f};
    Vector2 m_sizeDelta{0.0f, 0.0f};
    Vector2 m_pivot{0.5f, 0.5f};
};

} // namespace platform
