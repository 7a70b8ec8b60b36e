#include "shop/call_modal_example.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "shop/modal_panel.h"

void CallModalExample::Reflect(platform::Reflection<CallModalExample>& r) {
    PLATFORM_FIELD(r, icon);
    PLATFORM_FIELD(r, desctiption);
    PLATFORM_FIELD(r, textOfButtonYes);
    PLATFORM_FIELD(r, textOfButtonNot);
}

void CallModalExample::Awake() { modalPanel = ModalPanel::Instance(); }

void CallModalExample::OnPointerClick(const platform::PointerEventData&) {
    // Looks again when the handle is empty; if there is still no dialog, the click opens nothing.
    if (!modalPanel) modalPanel = ModalPanel::Instance();
    if (ModalPanel* panel = modalPanel.get())
        panel->NewChoice({desctiption, icon, {textOfButtonYes, YesFunction}, EventButtonDetails{textOfButtonNot, NoFunction}});
}

void CallModalExample::YesFunction() { platform::Log::Info("Example if do click in yes"); }

void CallModalExample::NoFunction() { platform::Log::Info("Example if do click in not"); }
