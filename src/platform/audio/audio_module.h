#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine_module.h"

namespace platform {

class SilentAudioBackend;

/// The engine's sound: the backend every `AudioSource` plays through.
///
/// Sound runs in real time: the time scale (a paused game) does not touch it; pausing sources
/// is the game's decision.
class AudioModule final : public EngineModule {
public:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);

    /// SDL_mixer on the audio device when `useDevice`, else (and when no device can be opened,
    /// with one info line) the silent backend.
    static std::unique_ptr<AudioModule> Open(bool useDevice);
    /// The module of the current engine, or nullptr (then sources play nothing).
    static AudioModule* current();

    void BeginFrame() override;

    AudioBackend& backend() { return *m_backend; }
    /// What was played, when the sound is silent; nullptr on a device.
    SilentAudioBackend* silent() { return m_silent; }

private:
    std::unique_ptr<AudioBackend> m_backend;
    SilentAudioBackend* m_silent = nullptr;
};

} // namespace platform
