#include "flow/pause_button.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/time.h"

void PauseButton::Awake() { isPaused = false; }

void PauseButton::PauseOrResume() {
    isPaused = !isPaused;
    if (platform::GameObject* view = uIOfPause.get()) view->SetActive(isPaused);
    platform::Time::SetTimeScale(isPaused ? 0.0f : 1.0f);
    if (pauseAllAudioSources) SetAudioPaused(isPaused);
}

void PauseButton::SetAudioPaused(bool paused) const {
    for (platform::AudioSource* source : platform::FindObjectsOfType<platform::AudioSource>()) {
        if (std::find(audioExceptions.begin(), audioExceptions.end(), source) != audioExceptions.end()) continue;
        if (paused) source->Pause();
        else source->UnPause();
    }
}
