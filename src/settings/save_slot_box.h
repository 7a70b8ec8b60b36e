#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

/// One save slot on the slot screen: its name, how far its game has come, and the actions
/// to play it and, after a yes in the scene's dialog, to erase it. Each slot keeps its own
/// progress; the options are the same in every slot.
class SaveSlotBox : public platform::Behaviour {
public:
    /// The slot, from 1.
    int slot = 1;
    /// Shows "Slot N", marked while it is the slot played.
    platform::Handle<platform::Text> title;
    /// Shows the levels cleared in the slot, or that it is empty.
    platform::Handle<platform::Text> summary;
    /// The scene loaded once the slot is chosen.
    std::string sceneAfterChoosing = "Title";

    static void Reflect(platform::Reflection<SaveSlotBox>& r);

    /// Plays this slot from now on (and at the next start); bound to a Button's onClick.
    void PlayThisSlot();
    /// Asks in the scene's dialog, then erases the slot's progress; bound to a Button's onClick.
    void EraseThisSlot();
    /// Shows the slot as the store holds it now.
    void Refresh();

    void Start() override;

private:
    void Erase();
};
