#pragma once

#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace platform {

/// Plays sound clips on its object: its own clip (played, stopped, paused, resumed, looped)
/// and one-shot clips beside it.
///
/// A disabled source, or one on an inactive object, plays nothing: that is how a sound is
/// switched off. Disabling it silences everything it plays; enabling it again starts its clip
/// when `playOnAwake` is set.
class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    /// The clip starts over when it ends; read when the clip starts.
    bool loop = false;
    /// The clip starts whenever the source becomes enabled, from the scene's start on.
    bool playOnAwake = true;
    // The designer field `volume` (0 to 1, default 1) is reached through volume() and setVolume().

    static void Reflect(Reflection<AudioSource>& r);

    float volume() const { return m_volume; }
    /// Takes effect at once, also on sounds already playing; clamped to 0..1.
    void setVolume(float volume);

    /// Starts `clip` from its beginning (again, if it was playing) and lifts a pause.
    void Play();
    /// Stops `clip`; one-shots play out.
    void Stop();
    /// Holds `clip` and the one-shots where they are.
    void Pause();
    /// Continues what `Pause` held.
    void UnPause();
    /// Plays `oneShot` once beside `clip`, at this source's volume times `volumeScale`.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    /// `clip` is sounding: started, not stopped, not paused, not played to its end.
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    /// The backend to play through; nullptr when this source cannot play now.
    AudioBackend* PlayingBackend();
    void StopAll();

    float m_volume = 1.0f;
    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
    bool m_paused = false;
    bool m_reportedNoClip = false;
};

} // namespace platform
