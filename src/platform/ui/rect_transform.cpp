/*
 * Lists the layout fields for reflection and gets the object's own rectangle from the placement
 * code, answering an empty `Rect` when that finds no placement.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/registry.h"
#include "platform/ui/ui_placement.h"

namespace platform {

void RectTransform::Reflect(Reflection<RectTransform>& r) {
    PLATFORM_FIELD(r, anchorMin);
    PLATFORM_FIELD(r, anchorMax);
    PLATFORM_FIELD(r, anchoredPosition);
    PLATFORM_FIELD(r, sizeDelta);
    PLATFORM_FIELD(r, pivot);
}

Rect RectTransform::rect() const {
    UiPlacement placement;
    return PlacementOf(gameObject(), placement) ? placement.rect : Rect{};
}

} // namespace platform
