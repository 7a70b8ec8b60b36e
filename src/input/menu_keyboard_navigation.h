#pragma once

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Button;
class GameObject;
} // namespace platform

/// Lets a menu be worked from the keyboard: the arrow keys move the focus to the nearest button
/// that way, Return, Enter or space (or a controller's A button) presses it. The first arrow shows
/// the focus on the menu's first button. Buttons a tap could not reach (covered by a dialog, by a
/// lock) are passed over.
class MenuKeyboardNavigation : public platform::Behaviour {
public:
    /// Shown beside the focused button (made its child); optional.
    platform::Handle<platform::GameObject> focusMarker;

    static void Reflect(platform::Reflection<MenuKeyboardNavigation>& r) { PLATFORM_FIELD(r, focusMarker); }

    void Update() override;

    /// The button with the focus; nullptr before the first arrow.
    platform::Button* focused() const { return m_focused.get(); }

private:
    void MoveFocus(platform::Vector2 direction);
    void Focus(platform::Button& button);

    platform::Handle<platform::Button> m_focused;
};
