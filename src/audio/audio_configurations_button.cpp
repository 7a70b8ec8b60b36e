/*
 * Puts one category's stored on/off value onto its sources and its button display, first in
 * `Start` and then with each click. The category is not held but looked up through `manager` and
 * `categoryNumber`, so both must be set before `Start` runs.
 */
#include "audio/audio_configurations_button.h"

#include "audio/audio_configurations.h"
#include "platform/audio/audio_source.h"
#include "platform/store/key_value_store.h"

using platform::KeyValueStore;

AudioCategory* AudioConfigurations_Button::audioCategory() const {
    AudioConfigurations* owner = manager.get();
    // The default number -1 and a number past the list both give nullptr, which turns `Start` and
    // clicks into no-ops.
    if (!owner || categoryNumber < 0 || categoryNumber >= static_cast<int>(owner->categories.size())) return nullptr;
    return &owner->categories[static_cast<size_t>(categoryNumber)];
}

void AudioConfigurations_Button::Start() {
    AudioCategory* category = audioCategory();
    if (!category) return;
    for (AudioSourceConfig& config : category->audioSourcesDataConfig) {
        platform::AudioSource* source = config.audioFound.get();
        bool on = false;
        if (KeyValueStore::HasKey(category->buttonKey())) {
            on = KeyValueStore::GetInt(category->buttonKey()) == 1;
        } else {
            // The first entry's default becomes the stored value, so later entries follow it
            // instead of their own.
            on = config.defaultAudioValueForButton == AudioSourceConfig::DisabledOrEnabled::On;
            KeyValueStore::SetInt(category->buttonKey(), on ? 1 : 0);
        }
        if (source) source->setEnabled(on);
        category->ButtonSwitchUI(on);
    }
}

// Each source flips from its own state; the stored value and the display follow the last one.
void AudioConfigurations_Button::OnPointerClick(const platform::PointerEventData&) {
    AudioCategory* category = audioCategory();
    if (!category) return;
    for (AudioSourceConfig& config : category->audioSourcesDataConfig) {
        platform::AudioSource* source = config.audioFound.get();
        // A missing source counts as off, so the click turns its entry on.
        const bool on = !(source && source->enabled());
        KeyValueStore::SetInt(category->buttonKey(), on ? 1 : 0);
        if (source) source->setEnabled(on);
        category->ButtonSwitchUI(on);
    }
}
