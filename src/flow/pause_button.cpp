#include "flow/pause_button.h"

#include <algorithm>

#include "flow/game_over_manager.h"
#include "input/input_controls.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"

void PauseButton::Reflect(platform::Reflection<PauseButton>& r) {
    PLATFORM_FIELD(r, uIOfPause);
    PLATFORM_FIELD(r, pauseAllAudioSources);
    PLATFORM_FIELD(r, audioExceptions);
    PLATFORM_FIELD(r, inputControlToPause);
}

void PauseButton::Awake() {
    isPaused = false;
    s_pausedBy.reset();
    s_timeScaleBeforePause = 1.0f;
    InputControls::HoldBackGameplayInput(false);
    platform::Screen::focusChanged().Subscribe(*this, [this](bool focused) {
        if (!focused && !isPaused && isActiveAndEnabled()) PauseOrResume();
    });
}

void PauseButton::Update() {
    // Read as a menu control, because the gameplay queries report nothing during a pause and the
    // same control could then not resume.
    if (inputControlToPause >= 0 && InputControls::GetMenuControlDown(inputControlToPause)) PauseOrResume();
}

void PauseButton::PauseOrResume() {
    // Only pausing is refused here; a game already paused can still be resumed.
    if (!isPaused && LevelEndIsShowing()) return;
    SetPaused(!isPaused);
}

void PauseButton::ResumeGame() {
    if (!isPaused) return;
    if (PauseButton* button = s_pausedBy.get()) {
        button->SetPaused(false);
        return;
    }
    isPaused = false;
    platform::Time::SetTimeScale(s_timeScaleBeforePause);
    InputControls::HoldBackGameplayInput(false);
}

void PauseButton::SetPaused(bool paused) {
    if (paused && !isPaused) s_timeScaleBeforePause = platform::Time::timeScale();
    isPaused = paused;
    if (paused) s_pausedBy = this;
    else s_pausedBy.reset();
    if (platform::GameObject* view = uIOfPause.get()) view->SetActive(paused);
    platform::Time::SetTimeScale(paused ? 0.0f : static_cast<float>(s_timeScaleBeforePause));
    InputControls::HoldBackGameplayInput(paused);
    if (pauseAllAudioSources) SetAudioPaused(paused);
}

void PauseButton::SetAudioPaused(bool paused) const {
    for (platform::AudioSource* source : platform::FindObjectsOfType<platform::AudioSource>()) {
        if (std::find(audioExceptions.begin(), audioExceptions.end(), source) != audioExceptions.end()) continue;
        if (paused) source->Pause();
        else source->UnPause();
    }
}

bool PauseButton::LevelEndIsShowing() const {
    const auto* manager = platform::FindObjectOfType<GameOverManager>(true);
    return manager && manager->ShowsTheEndOfTheLevel();
}
