/*
 * Before the first frame the source may be looked up by its object's name, and each touch a
 * subclass reports then plays the clip if the tag is listed.
 */
#include "audio/sound_on_contact.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void SoundOnContact::Start() {
    if (!findAudioSourceWithName) return;
    platform::GameObject* object = platform::GameObject::Find(objectWithAudioSource);
    if (!object) {
        platform::Log::Error("The component " + typeName() + " cannot find the object " + objectWithAudioSource);
        return;
    }
    // The lookup replaces a configured source even when it finds none, and `Touched` then does
    // nothing.
    audioSource = object->GetComponent<platform::AudioSource>();
    if (!audioSource)
        platform::Log::Error("The component " + typeName() + " cannot find an audio source on the object " + object->name +
                             "; add an AudioSource to it");
}

void SoundOnContact::Touched(std::string_view otherTag) {
    platform::AudioSource* source = audioSource.get();
    if (!source) return;
    // An empty tag list matches nothing.
    if (std::find(tagsThatCanActivateTheClip.begin(), tagsThatCanActivateTheClip.end(), otherTag) != tagsThatCanActivateTheClip.end())
        source->PlayOneShot(clipToPlay);
}
