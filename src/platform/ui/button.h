#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

/// A selectable that runs `onClick` when it is clicked (pressed and released over it, or
/// clicked by `UiEventSystem::Click`) while interactable.
class Button final : public Selectable {
public:
    UiEvent<> onClick;

    static void Reflect(Reflection<Button>& r);

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace platform
