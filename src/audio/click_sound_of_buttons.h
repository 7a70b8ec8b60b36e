#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

/// Sits on a canvas with an audio source: every button and toggle under it, shown or hidden,
/// plays the clip when it is clicked, except one with a click sound of its own
/// (`SoundOnPressButton`).
/// The buttons are collected when the canvas starts, so buttons a menu makes as it wakes (its
/// level boxes) click too.
class ClickSoundOfButtons : public platform::Behaviour {
public:
    platform::AudioClipPtr clipToPlay;

    static void Reflect(platform::Reflection<ClickSoundOfButtons>& r) { PLATFORM_FIELD(r, clipToPlay); }

    /// The audio source on the same object.
    platform::Handle<platform::AudioSource> audioSource;

    void Start() override;

private:
    void Click() const;
};
