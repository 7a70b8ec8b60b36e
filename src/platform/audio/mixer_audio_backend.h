#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace platform {

/// Sound on the audio device through SDL_mixer: each clip decoded once into memory, each voice
/// on a mixer channel.
class MixerAudioBackend final : public AudioBackend {
public:
    /// The device opened; nullptr with `error` set when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool Prepare(const AudioClip& clip) override;
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int FreeChannel();
    /// The channel a voice plays on, or −1 once the channel plays something else.
    int ChannelOf(VoiceId voice) const;

    /// Decoded clips by file; empty for files that failed, so each failure is reported once.
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    /// The voice each channel last started.
    std::vector<VoiceId> m_channelVoices;
    VoiceId m_nextSerial = 1;
};

} // namespace platform
