#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace platform
