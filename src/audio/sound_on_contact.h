#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class AudioSource;
}

/// What `SoundOnCollision` and `SoundOnTrigger` share: `clipToPlay` plays once on the source
/// when an object of one of the tags touches this one.
class SoundOnContact : public platform::Behaviour {
public:
    /// Look the source up by its object's name, `objectWithAudioSource`, before the first frame.
    bool findAudioSourceWithName = false;
    platform::Handle<platform::AudioSource> audioSource;
    std::string objectWithAudioSource;
    platform::AudioClipPtr clipToPlay;
    std::vector<std::string> tagsThatCanActivateTheClip;

    void Start() override;

protected:
    template <class T>
    static void ReflectFields(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, findAudioSourceWithName);
        PLATFORM_FIELD(r, audioSource);
        PLATFORM_FIELD(r, objectWithAudioSource);
        PLATFORM_FIELD(r, clipToPlay);
        PLATFORM_FIELD(r, tagsThatCanActivateTheClip);
    }

    /// Something tagged `otherTag` began touching this object.
    void Touched(std::string_view otherTag);
};
