#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class AudioSource;
}

/// Plays a clip once when its UI element is clicked, on its source or, with
/// `findAnyAudioSource`, on the first audio source of the scene.
class SoundOnPressButton : public platform::Behaviour {
public:
    bool findAnyAudioSource = false;
    platform::Handle<platform::AudioSource> audioSource;
    platform::AudioClipPtr clipToPlay;

    static void Reflect(platform::Reflection<SoundOnPressButton>& r);

    /// The search for a source has run.
    bool wasAsigned = false;

    void OnPointerClick(const platform::PointerEventData& event) override;
};
