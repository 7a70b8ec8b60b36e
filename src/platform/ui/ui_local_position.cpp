#include "platform/ui/ui_local_position.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace platform {

Vector3 UiLocalPosition(const Transform& transform) {
    const Vector3 local = transform.localPosition();
    if (const auto* rect = transform.gameObject().GetComponent<RectTransform>()) return {rect->anchoredPosition(), local.z};
    return local;
}

void SetUiLocalPosition(Transform& transform, const Vector3& position) {
    if (auto* rect = transform.gameObject().GetComponent<RectTransform>()) rect->setAnchoredPosition({position.x, position.y});
    transform.setLocalPosition(position);
}

} // namespace platform
