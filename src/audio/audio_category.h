#pragma once

#include <string>
#include <vector>

#include "audio/audio_source_config.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

/// A named group of audio sources with one control: a volume slider or an on/off button.
struct AudioCategory {
    enum class AudioConfigOptionsOfUI { SliderForSoundBar = 0, ButtonToTurnOnAndOff = 1 };
    enum class ButtonSwitchOptions { ChangeSpriteOfButton = 0, ChangeTextOfButton = 1, None = 2 };
    enum class WhatAudioSourcesInclude {
        SpecificAudioSources = 0,
        includeAllAudioSourcesNotAddedInTheOtherCategories = 1,
        includeAllAudioSourcesOfTheScene = 2,
    };

    /// The name in the stored keys.
    std::string categoryName = "CATEGORY NAME";
    AudioConfigOptionsOfUI audioConfigOptionsOfUI = AudioConfigOptionsOfUI::SliderForSoundBar;
    platform::Handle<platform::Slider> sliderUI;
    ButtonSwitchOptions buttonSwitchOptions = ButtonSwitchOptions::ChangeSpriteOfButton;
    platform::Handle<platform::Button> button;
    platform::SpriteRef spriteInOn;
    platform::SpriteRef spriteInOff;
    platform::Handle<platform::Text> textOfButton;
    std::string textInOff = "Off";
    std::string textInOn = "On";
    WhatAudioSourcesInclude audioSourcesToInclude = WhatAudioSourcesInclude::SpecificAudioSources;
    std::vector<AudioSourceConfig> audioSourcesDataConfig;

    static void Reflect(platform::Reflection<AudioCategory>& r) {
        r.Field("categoryName", &AudioCategory::categoryName)
            .Field("audioConfigOptionsOfUI", &AudioCategory::audioConfigOptionsOfUI)
            .Field("sliderUI", &AudioCategory::sliderUI)
            .Field("buttonSwitchOptions", &AudioCategory::buttonSwitchOptions)
            .Field("button", &AudioCategory::button)
            .Field("spriteInOn", &AudioCategory::spriteInOn)
            .Field("spriteInOff", &AudioCategory::spriteInOff)
            .Field("textOfButton", &AudioCategory::textOfButton)
            .Field("textInOff", &AudioCategory::textInOff)
            .Field("textInOn", &AudioCategory::textInOn)
            .Field("audioSourcesToInclude", &AudioCategory::audioSourcesToInclude)
            .Field("audioSourcesDataConfig", &AudioCategory::audioSourcesDataConfig);
    }

    /// The stored slider value's key.
    std::string sliderKey() const { return "sliderValue" + categoryName; }
    /// The stored on/off value's key.
    std::string buttonKey() const { return "audioButtonValue" + categoryName; }
    /// Shows `on` or off on the button's image or text, as `buttonSwitchOptions` says.
    void ButtonSwitchUI(bool on) const;
};

PLATFORM_ENUM_NAMES(AudioCategory::AudioConfigOptionsOfUI, "SliderForSoundBar", "ButtonToTurnOnAndOff");
PLATFORM_ENUM_NAMES(AudioCategory::ButtonSwitchOptions, "ChangeSpriteOfButton", "ChangeTextOfButton", "None");
PLATFORM_ENUM_NAMES(AudioCategory::WhatAudioSourcesInclude, "SpecificAudioSources", "includeAllAudioSourcesNotAddedInTheOtherCategories",
                    "includeAllAudioSourcesOfTheScene");
