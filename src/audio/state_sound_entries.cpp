#include "audio/state_sound_entries.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

platform::AudioSource* StateSoundEntries::SourceOf(size_t entry, const platform::Component& owner) const {
    platform::AudioSource* source = entry < audioSource.size() ? audioSource[entry].get() : nullptr;
    if (!source) platform::Log::ErrorOnce(owner.typeName() + " on '" + owner.name() + "': sound entry " + std::to_string(entry) + " has no audio source; it plays nothing");
    return source;
}

void StateSoundEntries::ResetCanPlay() {
    canPlay.assign(audioClip.size(), false);
    for (size_t entry = 0; entry < canPlay.size() && entry < playLikeLoop.size(); ++entry) canPlay[entry] = playLikeLoop[entry];
}

// `entry` must be an index of `audioClip`; the other lists may be shorter.
void StateSoundEntries::Drive(size_t entry, bool triggered, const platform::Component& owner) {
    const bool looping = entry < playLikeLoop.size() && playLikeLoop[entry];
    if (entry >= canPlay.size()) canPlay.resize(entry + 1, true);
    if (!triggered) {
        canPlay[entry] = true;
        // Another entry may be playing its own clip on a shared source.
        platform::AudioSource* source = looping ? SourceOf(entry, owner) : nullptr;
        if (source && source->isPlaying() && source->clip == audioClip[entry]) source->Stop();
        return;
    }
    if (!canPlay[entry]) return;
    // Cleared before the source is looked up, so a run of triggered frames makes one attempt. For
    // frames no, yes, yes, no, yes the sound starts at the second and the fifth.
    canPlay[entry] = false;
    platform::AudioSource* source = SourceOf(entry, owner);
    if (!source) return;
    if (looping) {
        source->clip = audioClip[entry];
        source->loop = true;
        source->Play();
    } else {
        source->PlayOneShot(audioClip[entry]);
    }
}
