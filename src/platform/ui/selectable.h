#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/pointer.h"
#include "platform/core/reflection.h"
#include "platform/ui/graphic.h"

namespace platform {

/// A UI control the player works with pointers: buttons, toggles and sliders.
///
/// It follows the pointers over it and tints `targetGraphic` (the graphic of its own object
/// unless set) by its state. While not `interactable` it only shows `disabledColor`.
class Selectable : public Behaviour {
public:
    Handle<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Reflect(Reflection<Selectable>& r);

    bool interactable() const { return m_interactable; }
    /// Takes pointers and commands again, or no longer, and shows it at once.
    void SetInteractable(bool value);
    /// Interactable, enabled and on an active object.
    bool IsInteractable() const { return m_interactable && isActiveAndEnabled(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    void ShowState();

    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
};

} // namespace platform
