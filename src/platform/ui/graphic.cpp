/*
 * Declares the fields graphics share and gives an object its rectangle on waking.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Graphic::Reflect(Reflection<Graphic>& r) {
    PLATFORM_FIELD(r, color);
    PLATFORM_FIELD(r, raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() {
    // An existing one is kept, along with its layout.
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

} // namespace platform
