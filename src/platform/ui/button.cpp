/*
 * Exposes the click event to reflection and drops clicks that arrive while the button is not
 * interactable.
 */
#include "platform/ui/button.h"

#include "platform/core/registry.h"

namespace platform {

void Button::Reflect(Reflection<Button>& r) {
    PLATFORM_FIELD(r, onClick);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace platform
