/*
 * Shows a category's on/off state on the display its options select; with `None`, or without the
 * needed button, image or text, nothing changes.
 */
#include "audio/audio_category.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void AudioCategory::ButtonSwitchUI(bool on) const {
    if (button && buttonSwitchOptions == ButtonSwitchOptions::ChangeSpriteOfButton) {
        if (auto* image = button->GetComponent<platform::Image>()) image->sprite = on ? spriteInOn : spriteInOff;
    } else if (textOfButton && buttonSwitchOptions == ButtonSwitchOptions::ChangeTextOfButton) {
        textOfButton->SetText(on ? textInOn : textInOff);
    }
}
