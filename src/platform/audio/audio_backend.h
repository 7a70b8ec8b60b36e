#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class AudioClip;

/// One playing sound of a backend; 0 is none. A voice that ended is never reused.
using VoiceId = uint64_t;

/// What to play.
struct VoiceRequest {
    const AudioClip& clip;
    /// 0 to 1.
    float volume = 1.0f;
    bool loop = false;
    /// Played beside the source's own clip (recorded as such).
    bool oneShot = false;
    /// The name of the object that plays it, for the record.
    std::string_view source;
};

/// Where sound goes: SDL_mixer on the audio device, or silence that records what was played.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Gets a clip ready so that playing it does not wait for decoding; false when it cannot be
    /// played (one error line).
    virtual bool Prepare(const AudioClip& clip) = 0;
    /// 0 when the clip cannot be played.
    virtual VoiceId Play(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Sounding or paused: neither stopped nor played to its end.
    virtual bool IsAlive(VoiceId voice) const = 0;
    /// Real time went by (a silent backend plays its voices to their end in it).
    virtual void Advance(float /*seconds*/) {}
};

} // namespace platform
