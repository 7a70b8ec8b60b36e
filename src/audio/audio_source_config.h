#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// One audio source of an audio category, found by its object's name.
struct AudioSourceConfig {
    PLATFORM_NESTED_ENUM(DisabledOrEnabled, On = 0, Off = 1);

    std::string audioSourceName = "NAME";
    platform::Handle<platform::AudioSource> audioFound;
    /// Volume while no slider value is stored.
    float defaultVolume = 1.0f;
    /// Volume at slider value 1.
    float maxVolume = 1.0f;
    /// On or off while no button value is stored.
    DisabledOrEnabled defaultAudioValueForButton = DisabledOrEnabled::On;

    /// Appended by a binding rather than written by a designer; the next binding drops it.
    bool addedByBinding = false;

    static void Reflect(platform::Reflection<AudioSourceConfig>& r);
};
