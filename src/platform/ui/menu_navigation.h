#pragma once

#include <functional>
#include <optional>

#include "platform/core/engine_module.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/ui_layout_stamp.h"

namespace platform {

class GameObject;

/// Works the UI's buttons and toggles without a pointer, with keys or a controller: a direction
/// moves a focus to the nearest control that way, and confirming clicks the focused control as a
/// tap would. The first direction focuses the control nearest the screen's top left corner.
///
/// Only interactable controls a pointer could reach take the focus: those on top at their middle,
/// so a dialog's buttons are the only ones while it covers the menu. The focused control is drawn
/// larger. While the gate says no (a level in play, whose keys move the player), nothing is
/// focused and the commands are ignored.
class MenuNavigation final : public EngineModule {
public:
    /// One frame's commands: `move` is -1, 0 or 1 on each axis on the frame a direction is asked.
    struct Commands {
        Vector2 move{0.0f};
        bool confirm = false;
    };
    using CommandProvider = std::function<Commands()>;
    using Gate = std::function<bool()>;

    /// How much larger the focused control is drawn.
    static constexpr float focusScale = 1.12f;

    void SetCommandProvider(CommandProvider provider) { m_provider = std::move(provider); }
    void SetGate(Gate gate) { m_gate = std::move(gate); }
    void BeginFrame() override;
    /// Handles one frame's commands, as `BeginFrame` does with the provider's.
    void Process(const Commands& commands);

    /// The focused control's object, or nullptr.
    GameObject* focused() const { return m_focused.get(); }

private:
    void Focus(GameObject* object);
    /// The focused control can keep the focus: still interactable, and still on top at its middle.
    bool FocusHolds();

    CommandProvider m_provider;
    Gate m_gate;
    Handle<GameObject> m_focused;
    Vector3 m_scaleBeforeFocus{1.0f};
    std::optional<UiLayoutStamp> m_reachableAt;  // when the focused control was last found on top
};

} // namespace platform
