#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// A UI button's action that pauses the game (time, gameplay input and, when asked, sound) and
/// resumes it; a control (Escape, a controller's start button) can press it too, and the window
/// losing the focus pauses as a press would (the player resumes by hand). Once the
/// level-finished view or the continue window shows, it no longer pauses.
class PauseButton : public platform::Behaviour {
public:
    /// Shown while paused.
    platform::Handle<platform::GameObject> uIOfPause;
    /// Pause every sound of the scene, except `audioExceptions`.
    bool pauseAllAudioSources = false;
    std::vector<platform::Handle<platform::AudioSource>> audioExceptions;
    /// The control that pauses and resumes as a click on the button does; -1 for none.
    int inputControlToPause = -1;

    static void Reflect(platform::Reflection<PauseButton>& r);

    /// The game is paused; shared by every pause button.
    static inline platform::GameWide<bool> isPaused{false};

    void Awake() override;
    void Update() override;
    /// Pauses when running, resumes when paused; bound to a Button's onClick.
    void PauseOrResume();
    /// Resumes a paused game as the button that paused it would (its view hidden, its sounds
    /// resumed); nothing when the game is not paused.
    static void ResumeGame();

private:
    void SetPaused(bool paused);
    void SetAudioPaused(bool paused) const;
    bool LevelEndIsShowing() const;

    /// The button that paused the game.
    static inline platform::GameWide<platform::Handle<PauseButton>> s_pausedBy;
    /// The time scale the pause found (a slow-motion zone's), given back on resuming.
    static inline platform::GameWide<float> s_timeScaleBeforePause{1.0f};
};
