#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Graphic::Reflect(Reflection<Graphic>& r) {
    PLATFORM_FIELD(r, color);
    PLATFORM_PROPERTY(r, raycastTarget, setRaycastTarget);
}

void Graphic::setRaycastTarget(bool value) {
    if (value == m_raycastTarget) return;
    m_raycastTarget = value;
    transform().MarkPlacementChanged();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() {
    // An existing one is kept, along with its layout.
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

} // namespace platform
