/*
 * Simulates playback by keeping a list of voices with their elapsed time, which only Advance moves
 * forward. Starting, stopping, pausing and resuming also append to the record list, while volume
 * changes and clips that run out leave no record. Calls with the id of a voice no longer in the
 * list do nothing.
 */
#include "platform/audio/silent_audio_backend.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"

namespace platform {

const char* toString(AudioRecord::Kind kind) {
    switch (kind) {
    case AudioRecord::Kind::Play: return "play";
    case AudioRecord::Kind::PlayOneShot: return "play one shot";
    case AudioRecord::Kind::Stop: return "stop";
    case AudioRecord::Kind::Pause: return "pause";
    case AudioRecord::Kind::Resume: return "resume";
    }
    return "?";
}

bool SilentAudioBackend::Prepare(const AudioClip&) { return true; }

VoiceId SilentAudioBackend::Play(const VoiceRequest& request) {
    Voice voice{m_next++, request.clip.name(), std::string(request.source), request.clip.length(), 0.0f, request.volume, request.loop, false};
    // The record is made before the push, because the move below may empty the voice's strings.
    Record(request.oneShot ? AudioRecord::Kind::PlayOneShot : AudioRecord::Kind::Play, voice);
    m_voices.push_back(std::move(voice));
    return m_voices.back().id;
}

void SilentAudioBackend::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    Record(AudioRecord::Kind::Stop, *voice);
    // Find returns a pointer into the vector's storage, so subtracting its start gives the index
    // to erase. The record comes first because the voice is gone afterwards.
    m_voices.erase(m_voices.begin() + (voice - m_voices.data()));
}

void SilentAudioBackend::Pause(VoiceId id) {
    Voice* voice = Find(id);
    // Pausing a paused voice adds no second record; Resume mirrors this.
    if (!voice || voice->paused) return;
    voice->paused = true;
    Record(AudioRecord::Kind::Pause, *voice);
}

void SilentAudioBackend::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused) return;
    voice->paused = false;
    Record(AudioRecord::Kind::Resume, *voice);
}

void SilentAudioBackend::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) voice->volume = volume;
}

bool SilentAudioBackend::IsAlive(VoiceId id) const {
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == id; });
}

void SilentAudioBackend::Advance(float seconds) {
    for (Voice& voice : m_voices)
        if (!voice.paused) voice.elapsed += seconds;
    // A 1-second clip advanced three times by 0.4 reaches 1.2 and is removed on the third call.
    // Looping voices stay until stopped.
    std::erase_if(m_voices, [](const Voice& v) { return !v.loop && v.elapsed >= v.length; });
}

// The pointer holds only until m_voices next gains or loses an element.
SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId id) {
    const auto found = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == id; });
    return found == m_voices.end() ? nullptr : &*found;
}

void SilentAudioBackend::Record(AudioRecord::Kind kind, const Voice& voice) {
    m_records.push_back({kind, voice.clip, voice.source, voice.volume, voice.loop, Time::frameCount()});
}

} // namespace platform
