#include "audio/click_sound_of_buttons.h"

#include "audio/sound_on_press_button.h"
#include "core/sibling_component.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

void ClickSoundOfButtons::Start() {
    audioSource = RequireSibling<platform::AudioSource>(*this, "AudioSource", "its buttons click silently");
    if (!audioSource) return;
    for (platform::Button* button : gameObject().GetComponentsInChildren<platform::Button>(true))
        if (!button->GetComponent<SoundOnPressButton>()) button->onClick.AddListener(*this, [this] { Click(); });
    for (platform::Toggle* toggle : gameObject().GetComponentsInChildren<platform::Toggle>(true))
        if (!toggle->GetComponent<SoundOnPressButton>()) toggle->onValueChanged.AddListener(*this, [this](bool) { Click(); });
}

void ClickSoundOfButtons::Click() const {
    if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(clipToPlay);
}
