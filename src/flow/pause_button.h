#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

/// A UI button's action that pauses the game (time and, when asked, sound) and resumes it.
class PauseButton : public platform::Behaviour {
public:
    /// Shown while paused.
    platform::Handle<platform::GameObject> uIOfPause;
    /// Pause every sound of the scene, except `audioExceptions`.
    bool pauseAllAudioSources = false;
    std::vector<platform::Handle<platform::AudioSource>> audioExceptions;

    static void Reflect(platform::Reflection<PauseButton>& r) {
        r.Field("uIOfPause", &PauseButton::uIOfPause)
            .Field("pauseAllAudioSources", &PauseButton::pauseAllAudioSources)
            .Field("audioExceptions", &PauseButton::audioExceptions);
    }

    /// The game is paused; shared by every pause button.
    static inline platform::GameWide<bool> isPaused{false};

    void Awake() override;
    /// Pauses when running, resumes when paused; bound to a Button's onClick.
    void PauseOrResume();

private:
    void SetAudioPaused(bool paused) const;
};
