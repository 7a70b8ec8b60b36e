#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_library.h"

class ModalPanel;

/// A demonstration of the dialog: a click asks a yes/no question and logs the answer.
class CallModalExample : public platform::Behaviour {
public:
    platform::SpriteRef icon;
    std::string desctiption;
    std::string textOfButtonYes;
    std::string textOfButtonNot;

    // Found at run time by Awake, or by a click while it is empty, so it is not reflected.
    platform::Handle<ModalPanel> modalPanel;

    static void Reflect(platform::Reflection<CallModalExample>& r);

    void Awake() override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;

    // Static, so the dialog can keep them as actions without holding a pointer to this object.
    static void YesFunction();
    static void NoFunction();
};
