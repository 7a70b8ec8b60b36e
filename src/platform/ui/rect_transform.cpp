#include "platform/ui/rect_transform.h"

#include "platform/ui/ui_placement.h"

namespace platform {

Rect RectTransform::rect() const {
    UiPlacement placement;
    return PlacementOf(gameObject(), placement) ? placement.rect : Rect{};
}

} // namespace platform
