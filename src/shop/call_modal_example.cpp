/*
 * Finds the dialog on waking and, on a click, opens it with two buttons that each log a line.
 */
#include "shop/call_modal_example.h"

#include "platform/core/log.h"
#include "shop/modal_panel.h"

void CallModalExample::Awake() { modalPanel = ModalPanel::Instance(); }

void CallModalExample::OnPointerClick(const platform::PointerEventData&) {
    // Looks again when the handle is empty; if there is still no dialog, the click opens nothing.
    if (!modalPanel) modalPanel = ModalPanel::Instance();
    if (ModalPanel* panel = modalPanel.get())
        panel->NewChoice({desctiption, icon, {textOfButtonYes, YesFunction}, EventButtonDetails{textOfButtonNot, NoFunction}});
}

void CallModalExample::YesFunction() { platform::Log::Info("Example if do click in yes"); }

void CallModalExample::NoFunction() { platform::Log::Info("Example if do click in not"); }
