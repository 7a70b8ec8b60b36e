#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Selectable::Reflect(Reflection<Selectable>& r) {
    PLATFORM_PROPERTY(r, interactable, SetInteractable);
    PLATFORM_FIELD(r, targetGraphic);
    PLATFORM_FIELD(r, normalColor);
    PLATFORM_FIELD(r, highlightedColor);
    PLATFORM_FIELD(r, pressedColor);
    PLATFORM_FIELD(r, disabledColor);
}

// Both steps only fill gaps: an existing `RectTransform` or a graphic set beforehand is kept.
void Selectable::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ShowState(); }

// Forgets the pointer, so that a control enabled again does not start out pressed or highlighted.
void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
    if (Graphic* graphic = targetGraphic.get()) graphic->stateTint = normalColor;
}

// The tint changes with the state, never per frame, so a menu of many controls costs nothing at rest.
void Selectable::SetInteractable(bool value) {
    if (value == m_interactable) return;
    m_interactable = value;
    if (isActiveAndEnabled()) ShowState();
}

void Selectable::ShowState() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    if (!m_interactable) graphic->stateTint = disabledColor;
    else if (m_pressed) graphic->stateTint = pressedColor;
    else if (m_hovered) graphic->stateTint = highlightedColor;
    else graphic->stateTint = normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ShowState();
}

// Not guarded by `IsInteractable`, so a press made before the control was switched off is still
// released.
void Selectable::OnPointerUp(const PointerEventData&) {
    m_pressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    m_hovered = false;
    ShowState();
}

} // namespace platform
