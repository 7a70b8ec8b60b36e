/*
 * Turns a source's settings into voices of the current audio backend and remembers their ids: one
 * for its own clip, a list for its one-shots. The backend is looked up again on each call, and
 * without one nothing plays. Starting, pausing and resuming go through PlayingBackend and so need
 * an active, enabled source; stopping and volume changes reach the backend even when the source is
 * off.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_module.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

void AudioSource::Reflect(Reflection<AudioSource>& r) {
    PLATFORM_FIELD(r, clip);
    PLATFORM_PROPERTY(r, volume, setVolume);
    PLATFORM_FIELD(r, loop);
    PLATFORM_FIELD(r, playOnAwake);
}

namespace {

AudioBackend* currentBackend() {
    AudioModule* module = AudioModule::current();
    return module ? &module->backend() : nullptr;
}

} // namespace

AudioBackend* AudioSource::PlayingBackend() { return isActiveAndEnabled() ? currentBackend() : nullptr; }

void AudioSource::Awake() {
    AudioBackend* backend = currentBackend();
    // A backend that caches decoded clips does that work here, so the first Play need not wait for
    // it.
    if (backend && clip) backend->Prepare(*clip);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend* backend = currentBackend();
    if (!backend) return;
    if (m_voice) backend->SetVolume(m_voice, m_volume);
    // The stored scale is applied again: a shot at scale 0.5 drops from 0.5 to 0.2 when the source
    // goes from 1 to 0.4.
    for (const OneShot& shot : m_oneShots) backend->SetVolume(shot.voice, m_volume * shot.volumeScale);
}

void AudioSource::Play() {
    AudioBackend* backend = PlayingBackend();
    if (!backend) return;
    if (!clip) {
        if (!m_reportedNoClip) Log::Warning("Sound: the AudioSource of \"" + gameObject().name + "\" has no clip to play");
        m_reportedNoClip = true;
        return;
    }
    // The old voice is stopped first, since m_voice holds a single id and the old sound could no
    // longer be reached once it is replaced.
    if (m_voice) backend->Stop(m_voice);
    m_voice = backend->Play({*clip, m_volume, loop, false, gameObject().name});
    m_paused = false;
}

void AudioSource::Stop() {
    AudioBackend* backend = currentBackend();
    if (backend && m_voice) backend->Stop(m_voice);
    m_voice = 0;
}

void AudioSource::Pause() {
    AudioBackend* backend = PlayingBackend();
    if (!backend) return;
    m_paused = true;
    if (m_voice) backend->Pause(m_voice);
    for (const OneShot& shot : m_oneShots) backend->Pause(shot.voice);
}

void AudioSource::UnPause() {
    AudioBackend* backend = PlayingBackend();
    if (!backend || !m_paused) return;
    m_paused = false;
    if (m_voice) backend->Resume(m_voice);
    for (const OneShot& shot : m_oneShots) backend->Resume(shot.voice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    AudioBackend* backend = PlayingBackend();
    if (!backend || !oneShot) return;
    // Shots that have ended are dropped before a new one is added, so the list doesn't grow with
    // every shot ever played.
    std::erase_if(m_oneShots, [&](const OneShot& shot) { return !backend->IsAlive(shot.voice); });
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId voice = backend->Play({*oneShot, std::clamp(m_volume * scale, 0.0f, 1.0f), false, true, gameObject().name});
    // Voice 0 means that nothing was started, so there is nothing to control later.
    if (voice) m_oneShots.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    // m_voice keeps its id after the clip runs out, which is why the backend is asked as well.
    if (m_paused || !m_voice) return false;
    AudioModule* module = AudioModule::current();
    return module && module->backend().IsAlive(m_voice);
}

void AudioSource::StopAll() {
    // PlayingBackend would give nullptr here: setEnabled clears the flag before OnDisable runs,
    // and the voices would play on.
    AudioBackend* backend = currentBackend();
    if (backend) {
        if (m_voice) backend->Stop(m_voice);
        for (const OneShot& shot : m_oneShots) backend->Stop(shot.voice);
    }
    m_voice = 0;
    m_oneShots.clear();
    m_paused = false;
}

} // namespace platform
