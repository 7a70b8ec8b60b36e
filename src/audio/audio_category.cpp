#include "audio/audio_category.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void AudioCategory::Reflect(platform::Reflection<AudioCategory>& r) {
    PLATFORM_FIELD(r, categoryName);
    PLATFORM_FIELD(r, audioConfigOptionsOfUI);
    PLATFORM_FIELD(r, sliderUI);
    PLATFORM_FIELD(r, buttonSwitchOptions);
    PLATFORM_FIELD(r, button);
    PLATFORM_FIELD(r, spriteInOn);
    PLATFORM_FIELD(r, spriteInOff);
    PLATFORM_FIELD(r, textOfButton);
    PLATFORM_FIELD(r, textInOff);
    PLATFORM_FIELD(r, textInOn);
    PLATFORM_FIELD(r, audioSourcesToInclude);
    PLATFORM_FIELD(r, audioSourcesDataConfig);
}

void AudioCategory::ButtonSwitchUI(bool on) const {
    if (button && buttonSwitchOptions == ButtonSwitchOptions::ChangeSpriteOfButton) {
        if (auto* image = button->GetComponent<platform::Image>()) image->sprite = on ? spriteInOn : spriteInOff;
    } else if (textOfButton && buttonSwitchOptions == ButtonSwitchOptions::ChangeTextOfButton) {
        textOfButton->SetText(on ? textInOn : textInOff);
    }
}
