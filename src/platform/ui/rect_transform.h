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
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{0.0f, 0.0f};
    Vector2 pivot{0.5f, 0.5f};

    static void Reflect(Reflection<RectTransform>& r);

    /// Its rectangle in its own space, in canvas units (empty outside a canvas).
    Rect rect() const;
};

} // namespace platform
