/*
 * Runs one shared dialog: callers get it from Instance, then NewChoice resets its parts and fills
 * in the question, picture and buttons. A press runs the stored action and hides the root object.
 * Parts that are not assigned are skipped, so a dialog without a picture or button titles still
 * works.
 */
#include "shop/modal_panel.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

void ModalPanel::Reflect(platform::Reflection<ModalPanel>& r) {
    PLATFORM_FIELD(r, question);
    PLATFORM_FIELD(r, iconImage);
    PLATFORM_FIELD(r, button1);
    PLATFORM_FIELD(r, button2);
    PLATFORM_FIELD(r, button1Text);
    PLATFORM_FIELD(r, button2Text);
    PLATFORM_FIELD(r, modalPanelObject);
}

ModalPanel* ModalPanel::Instance() {
    // The search runs only while the kept handle is empty, so a failed one logs its error again at
    // the next call.
    if (!modalPanel) {
        modalPanel = platform::FindObjectOfType<ModalPanel>();
        if (!modalPanel) platform::Log::Error("There needs to be one active ModalPanel script on a GameObject in your scene.");
    }
    return modalPanel.get();
}

void ModalPanel::NewChoice(const ModalPanelDetails& details) {
    if (modalPanelObject) modalPanelObject->SetActive(true);
    // The picture and both buttons are hidden first, so a one-button question that follows a
    // two-button one does not show the old second button.
    for (platform::Component* part : {static_cast<platform::Component*>(iconImage.get()), static_cast<platform::Component*>(button1.get()),
                                      static_cast<platform::Component*>(button2.get())})
        if (part) part->gameObject().SetActive(false);
    if (question) question->text = details.question;
    if (details.iconImage && iconImage) {
        iconImage->sprite = details.iconImage;
        iconImage->gameObject().SetActive(true);
    }
    SetUpButton(button1.get(), button1Text.get(), details.button1Details);
    if (details.button2Details) SetUpButton(button2.get(), button2Text.get(), *details.button2Details);
}

void ModalPanel::SetUpButton(platform::Button* button, platform::Text* title, const EventButtonDetails& details) {
    if (!button) return;
    // Without this, a press would also run the actions of earlier questions.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*this, details.action);
    button->onClick.AddListener(*this, [this] { ClosePanel(); });
    if (title) title->text = details.buttonTitle;
    button->gameObject().SetActive(true);
}

void ModalPanel::ClosePanel() {
    if (modalPanelObject) modalPanelObject->SetActive(false);
}
