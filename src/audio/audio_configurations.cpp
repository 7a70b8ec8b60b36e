#include "audio/audio_configurations.h"

#include <algorithm>

#include "audio/audio_configurations_button.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/slider.h"

using platform::KeyValueStore;
using Include = AudioCategory::WhatAudioSourcesInclude;
using Control = AudioCategory::AudioConfigOptionsOfUI;

namespace {

AudioSourceConfig ConfigFoundAtRunTime(platform::AudioSource& source) {
    AudioSourceConfig config;
    config.audioSourceName = source.gameObject().name;
    config.audioFound = &source;
    config.addedByBinding = true;
    return config;
}

} // namespace

void AudioConfigurations::Reflect(platform::Reflection<AudioConfigurations>& r) {
    PLATFORM_FIELD(r, categories);
}

void AudioConfigurations::Awake() {
    originalScene = platform::SceneManager::activeSceneName();
    m_sceneListener = platform::SceneManager::activeSceneChanged().Subscribe(
        *this, [this](const std::string&, const std::string& newScene) { SceneChanged(newScene); });
    ReplaceOlderManagers();
}

// The newest manager wins. `m_replaced` is set before the destruction because an older manager
// stays subscribed until its `OnDestroy`, and a scene change in between must not make it bind.
void AudioConfigurations::ReplaceOlderManagers() {
    for (AudioConfigurations* other : platform::FindObjectsOfType<AudioConfigurations>(true)) {
        if (&other->gameObject() == &gameObject()) continue;
        other->m_replaced = true;
        platform::Destroy(&other->gameObject());
    }
}

// A manager kept in a canvas template lives on as a root of its own.
void AudioConfigurations::Start() {
    platform::KeepAcrossSceneLoadsAsARoot(&gameObject());
    Bind();
}

void AudioConfigurations::OnDestroy() { platform::SceneManager::activeSceneChanged().Unsubscribe(m_sceneListener); }

void AudioConfigurations::SceneChanged(const std::string& newScene) {
    if (newScene != originalScene) Bind();
}

// Matches on the whole name: "Music" does not find an entry named "Music2".
bool AudioConfigurations::AudioSourceConfigContainsString(const std::vector<AudioSourceConfig>& list, std::string_view audioSourceName) {
    return std::any_of(list.begin(), list.end(), [&](const AudioSourceConfig& config) { return config.audioSourceName == audioSourceName; });
}

bool AudioConfigurations::AudioSourceNameIsInAnyCategory(std::string_view audioSourceName) const {
    return std::any_of(categories.begin(), categories.end(), [&](const AudioCategory& category) {
        return AudioSourceConfigContainsString(category.audioSourcesDataConfig, audioSourceName);
    });
}

void AudioConfigurations::Bind() {
    if (m_replaced) return;
    // What the previous binding appended belongs to the previous scene.
    for (AudioCategory& category : categories) std::erase_if(category.audioSourcesDataConfig, [](const AudioSourceConfig& c) { return c.addedByBinding; });
    const std::vector<platform::AudioSource*> sources = platform::FindObjectsOfType<platform::AudioSource>();
    IncludeSourcesOfOtherCategories(sources);
    for (size_t number = 0; number < categories.size(); ++number) BindCategory(categories[number], static_cast<int>(number), sources);
    SliderValueChangedCheck();
    // Also under buttons that survived the scene load: they do not start again for its sources.
    CheckValuesOfButtons();
}

void AudioConfigurations::IncludeSourcesOfOtherCategories(const std::vector<platform::AudioSource*>& sources) {
    for (AudioCategory& category : categories) {
        if (category.audioSourcesToInclude != Include::includeAllAudioSourcesNotAddedInTheOtherCategories) continue;
        for (platform::AudioSource* source : sources) {
            // Entries appended here count at the next check, so the first such category takes a
            // source from later ones, and of several sources with one name only the first gets an
            // entry.
            if (!AudioSourceNameIsInAnyCategory(source->gameObject().name)) category.audioSourcesDataConfig.push_back(ConfigFoundAtRunTime(*source));
        }
    }
}

void AudioConfigurations::BindCategory(AudioCategory& category, int number, const std::vector<platform::AudioSource*>& sources) {
    if (category.audioSourcesToInclude == Include::includeAllAudioSourcesOfTheScene) {
        for (platform::AudioSource* source : sources) {
            if (!AudioSourceConfigContainsString(category.audioSourcesDataConfig, source->gameObject().name))
                category.audioSourcesDataConfig.push_back(ConfigFoundAtRunTime(*source));
        }
    }
    const bool sliderStored = KeyValueStore::HasKey(category.sliderKey());
    for (AudioSourceConfig& config : category.audioSourcesDataConfig) {
        if (category.audioSourcesToInclude == Include::SpecificAudioSources) {
            config.audioFound.reset();
            if (platform::GameObject* object = platform::GameObject::Find(config.audioSourceName))
                config.audioFound = object->GetComponent<platform::AudioSource>();
        }
        platform::AudioSource* source = config.audioFound.get();
        if (category.audioConfigOptionsOfUI == Control::SliderForSoundBar && source)
            source->setVolume(sliderStored ? config.maxVolume * KeyValueStore::GetFloat(category.sliderKey()) : config.defaultVolume);
    }
    if (category.audioConfigOptionsOfUI == Control::SliderForSoundBar) BindSlider(category);
    else if (category.button) BindButton(number);
}

void AudioConfigurations::BindSlider(AudioCategory& category) {
    if (!KeyValueStore::HasKey(category.sliderKey())) KeyValueStore::SetFloat(category.sliderKey(), 1.0f);
    platform::Slider* slider = category.sliderUI.get();
    if (!slider) return;
    // A notification here could run `SliderValueChangedCheck` through an older listener, which
    // would store the not yet restored values of later sliders over the saved ones.
    slider->SetValueWithoutNotify(KeyValueStore::GetFloat(category.sliderKey(), 1.0f));
    // A slider that survives a scene change keeps the listener it got at the first binding.
    const bool listened = std::any_of(m_listenedSliders.begin(), m_listenedSliders.end(),
                                      [slider](const platform::Handle<platform::Slider>& known) { return known.get() == slider; });
    if (listened) return;
    std::erase_if(m_listenedSliders, [](const platform::Handle<platform::Slider>& known) { return !known; });
    m_listenedSliders.emplace_back(slider);
    slider->onValueChanged.AddListener(*this, [this](float) { SliderValueChangedCheck(); });
}

void AudioConfigurations::BindButton(int number) {
    platform::GameObject& buttonObject = categories[static_cast<size_t>(number)].button->gameObject();
    auto* switcher = buttonObject.GetComponent<AudioConfigurations_Button>();
    // A button that is bound again keeps its one component, because a second would flip the
    // category twice per click.
    if (!switcher) switcher = &buttonObject.AddComponent<AudioConfigurations_Button>();
    switcher->manager = this;
    switcher->categoryNumber = number;
}

void AudioConfigurations::SliderValueChangedCheck() {
    for (AudioCategory& category : categories) {
        const platform::Slider* slider = category.sliderUI.get();
        if (!slider || category.audioConfigOptionsOfUI != Control::SliderForSoundBar) continue;
        for (AudioSourceConfig& config : category.audioSourcesDataConfig) {
            // With `maxVolume` 0.8 and the slider at 0.5, the source's volume becomes 0.4.
            if (platform::AudioSource* source = config.audioFound.get()) source->setVolume(config.maxVolume * slider->value());
        }
        KeyValueStore::SetFloat(category.sliderKey(), slider->value());
    }
}

void AudioConfigurations::CheckValuesOfButtons() {
    for (AudioCategory& category : categories) {
        if (category.audioConfigOptionsOfUI != Control::ButtonToTurnOnAndOff) continue;
        for (AudioSourceConfig& config : category.audioSourcesDataConfig) {
            platform::AudioSource* source = config.audioFound.get();
            if (!source) continue;
            if (!KeyValueStore::HasKey(category.buttonKey())) {
                const bool on = config.defaultAudioValueForButton == AudioSourceConfig::DisabledOrEnabled::On;
                source->setEnabled(on);
                KeyValueStore::SetInt(category.buttonKey(), on ? 1 : 0);
            } else {
                source->setEnabled(KeyValueStore::GetInt(category.buttonKey()) == 1);
            }
        }
    }
}
