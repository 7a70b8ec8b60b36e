#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/modal_panel_details.h"

/// The yes/no dialog of a menu scene: a question, an optional picture and one or two buttons.
/// A press runs the caller's action, then closes the dialog.
class ModalPanel : public platform::Behaviour {
public:
    platform::Handle<platform::Text> question;
    platform::Handle<platform::Image> iconImage;
    platform::Handle<platform::Button> button1;
    platform::Handle<platform::Button> button2;
    platform::Handle<platform::Text> button1Text;
    platform::Handle<platform::Text> button2Text;
    /// The dialog's root, active while it is open.
    platform::Handle<platform::GameObject> modalPanelObject;

    /// The dialog `Instance` found, kept for later calls.
    static inline platform::GameWide<platform::Handle<ModalPanel>> modalPanel;

    static void Reflect(platform::Reflection<ModalPanel>& r);

    /// The scene's dialog, with one error line when there is none.
    static ModalPanel* Instance();

    /// Opens the dialog for one question, replacing any question open now.
    void NewChoice(const ModalPanelDetails& details);
    void ClosePanel();

private:
    void SetUpButton(platform::Button* button, platform::Text* title, const EventButtonDetails& details);
};
