#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

} // namespace platform
