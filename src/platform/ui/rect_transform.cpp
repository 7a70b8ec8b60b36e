#include "platform/ui/rect_transform.h"

#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_placement.h"

namespace platform {

void RectTransform::Reflect(Reflection<RectTransform>& r) {
    PLATFORM_PROPERTY(r, anchorMin, setAnchorMin);
    PLATFORM_PROPERTY(r, anchorMax, setAnchorMax);
    PLATFORM_PROPERTY(r, anchoredPosition, setAnchoredPosition);
    PLATFORM_PROPERTY(r, sizeDelta, setSizeDelta);
    PLATFORM_PROPERTY(r, pivot, setPivot);
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    transform().MarkPlacementChanged();
}

Rect RectTransform::rect() const {
    UiPlacement placement;
    return PlacementOf(gameObject(), placement) ? placement.rect : Rect{};
}

} // namespace platform
