#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_source_config.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

/// A named group of audio sources with one control: a volume slider or an on/off button.
struct AudioCategory {
    PLATFORM_NESTED_ENUM(AudioConfigOptionsOfUI, SliderForSoundBar = 0, ButtonToTurnOnAndOff = 1);
    PLATFORM_NESTED_ENUM(ButtonSwitchOptions, ChangeSpriteOfButton = 0, ChangeTextOfButton = 1, None = 2);
    PLATFORM_NESTED_ENUM(WhatAudioSourcesInclude,
        SpecificAudioSources = 0,
        includeAllAudioSourcesNotAddedInTheOtherCategories = 1,
        includeAllAudioSourcesOfTheScene = 2);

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

    static void Reflect(platform::Reflection<AudioCategory>& r);

    /// The stored slider value's key.
    /// The store keys of the volumes and switches begin so; every save slot shares them.
    static constexpr std::string_view sliderKeyPrefix = "sliderValue";
    static constexpr std::string_view buttonKeyPrefix = "audioButtonValue";
    std::string sliderKey() const { return std::string(sliderKeyPrefix) + categoryName; }
    /// The stored on/off value's key.
    std::string buttonKey() const { return std::string(buttonKeyPrefix) + categoryName; }
    /// Shows `on` or off on the button's image or text, as `buttonSwitchOptions` says.
    void ButtonSwitchUI(bool on) const;
};
