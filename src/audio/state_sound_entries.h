#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class Component;
}

/// What the player's and the enemies' sound managers share: parallel lists of sources, clips
/// and loop flags, one entry per clip, and the rule that starts and stops each entry.
class StateSoundEntries {
public:
    std::vector<platform::Handle<platform::AudioSource>> audioSource;
    std::vector<platform::AudioClipPtr> audioClip;
    std::vector<bool> playLikeLoop;
    /// Entry i may start again.
    std::vector<bool> canPlay;

    /// Arms every looping entry; a one-shot entry arms once its conditions have been false, so
    /// that conditions already true at the start (grounded, for a landing) play nothing.
    void ResetCanPlay();
    /// Entry i is held by its conditions (`triggered`) or not: starts it once per run of
    /// triggered frames, and stops a looping one when it ends. `owner` is named in the error
    /// of an entry without a source.
    void Drive(size_t entry, bool triggered, const platform::Component& owner);

private:
    platform::AudioSource* SourceOf(size_t entry, const platform::Component& owner) const;
};
