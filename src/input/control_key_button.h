#pragma once

#include <string_view>

#include "input/list_of_input_controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

/// A button of the controls screen showing one key of a control; clicked, it waits for the next
/// key pressed and makes it that key of the control, stored at once. A key another control has
/// is swapped: that control takes this button's old key in its place, and `message` says so.
class ControlKeyButton : public platform::Behaviour {
public:
    /// The control whose key the button shows and changes.
    TarnLists::ListOfInputControls inputControl;
    /// Which of the control's keys: 0 the first; past the last, a key added to them.
    int slot = 0;
    /// Shows the key, or "Press a key" while waiting for one.
    platform::Handle<platform::Text> label;
    /// Tells what the last choice did, a swap with another control above all.
    platform::Handle<platform::Text> message;

    static void Reflect(platform::Reflection<ControlKeyButton>& r);

    /// Waits for the next key pressed; bound to a Button's onClick.
    void ChooseKey();
    /// Shows the control's key as it is now.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    void Assign(std::string_view key);
    void Tell(const std::string& text);

    bool m_waiting = false;
    /// The frame a key was chosen in: the same key may click the button in that frame (return
    /// confirms a menu), which must not start a new wait.
    int64_t m_chosenInFrame = -1;
};
