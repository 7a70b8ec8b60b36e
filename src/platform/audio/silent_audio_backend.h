#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

/// One thing a silent run did with sound.
struct AudioRecord {
    enum class Kind { Play, PlayOneShot, Stop, Pause, Resume };
    Kind kind = Kind::Play;
    std::string clip;
    /// The object that played it.
    std::string source;
    float volume = 1.0f;
    bool loop = false;
    /// `Time::frameCount()` when it happened.
    int64_t frame = 0;
};

const char* toString(AudioRecord::Kind kind);

/// Plays nothing and records everything: for tests, headless runs and machines without an
/// audio device. Voices last as long as their clips (in real time, paused voices wait), so a
/// source stops playing when its clip would have ended.
class SilentAudioBackend final : public AudioBackend {
public:
    bool Prepare(const AudioClip& clip) override;
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;
    void Advance(float seconds) override;

    /// Everything played, stopped, paused and resumed, in order.
    const std::vector<AudioRecord>& records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }
    /// Voices sounding or paused now.
    size_t voiceCount() const { return m_voices.size(); }

private:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        std::string source;
        float length = 0.0f;
        float elapsed = 0.0f;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    Voice* Find(VoiceId voice);
    void Record(AudioRecord::Kind kind, const Voice& voice);

    std::vector<Voice> m_voices;
    std::vector<AudioRecord> m_records;
    VoiceId m_next = 1;
};

} // namespace platform
