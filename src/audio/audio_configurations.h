#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_category.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class AudioSource;
class Slider;
}

/// The game's audio settings: groups the scene's audio sources into categories, each with a
/// volume slider or an on/off button, stores the choices and applies them again in every
/// scene. It survives scene loads; a manager in a newly loaded scene replaces it.
class AudioConfigurations : public platform::Behaviour {
public:
    std::vector<AudioCategory> categories;

    static void Reflect(platform::Reflection<AudioConfigurations>& r);

    /// The scene active when the manager was created; loading it again does not bind again.
    std::string originalScene;

    /// Applies every slider category's slider value to its sources and stores it.
    void SliderValueChangedCheck();
    /// Applies the stored (or default) on/off state of every category to its sources.
    void CheckValuesOfButtons();
    bool AudioSourceNameIsInAnyCategory(std::string_view audioSourceName) const;
    static bool AudioSourceConfigContainsString(const std::vector<AudioSourceConfig>& list, std::string_view audioSourceName);

    /// Binds the categories to the scene's sources and controls.
    void Bind();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReplaceOlderManagers();
    void SceneChanged(const std::string& newScene);
    void IncludeSourcesOfOtherCategories(const std::vector<platform::AudioSource*>& sources);
    void BindCategory(AudioCategory& category, int number, const std::vector<platform::AudioSource*>& sources);
    void BindSlider(AudioCategory& category);
    void BindButton(int number);

    uint64_t m_sceneListener = 0;
    /// Marked for destruction by a newer manager: it no longer binds.
    bool m_replaced = false;
    std::vector<platform::Handle<platform::Slider>> m_listenedSliders;
};
