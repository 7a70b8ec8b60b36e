/*
 * Chooses the backend that sounds play through and passes it unscaled frame time. Open tries the
 * mixer first and falls back to silence, so a missing device does not stop the game.
 */
#include "platform/audio/audio_module.h"

#include "platform/audio/mixer_audio_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace platform {

// The cast reads m_backend because the parameter is already moved from; m_backend must therefore
// stay declared before m_silent.
AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend)
    : m_backend(std::move(backend)), m_silent(dynamic_cast<SilentAudioBackend*>(m_backend.get())) {}

std::unique_ptr<AudioModule> AudioModule::Open(bool useDevice) {
    if (useDevice) {
        std::string error;
        if (auto mixer = MixerAudioBackend::Open(error)) return std::make_unique<AudioModule>(std::move(mixer));
        Log::Info("Sound: no audio device (" + error + "); the game runs silent");
    }
    return std::make_unique<AudioModule>(std::make_unique<SilentAudioBackend>());
}

AudioModule* AudioModule::current() { return Engine::exists() ? Engine::current().module<AudioModule>() : nullptr; }

void AudioModule::BeginFrame() { m_backend->Advance(Time::unscaledDeltaTime()); }

} // namespace platform
