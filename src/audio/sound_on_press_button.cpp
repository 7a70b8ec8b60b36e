#include "audio/sound_on_press_button.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

void SoundOnPressButton::Reflect(platform::Reflection<SoundOnPressButton>& r) {
    PLATFORM_FIELD(r, findAnyAudioSource);
    PLATFORM_FIELD(r, audioSource);
    PLATFORM_FIELD(r, clipToPlay);
}

void SoundOnPressButton::OnPointerClick(const platform::PointerEventData&) {
    if (!wasAsigned && findAnyAudioSource) {
        audioSource = platform::FindObjectOfType<platform::AudioSource>();
        if (!audioSource) platform::Log::Error("The component " + typeName() + " found no audio source in the scene; add one to it");
        // Set even when the search fails, so the error is logged once.
        wasAsigned = true;
    }
    if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(clipToPlay);
}
