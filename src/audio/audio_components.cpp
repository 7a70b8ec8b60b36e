#include "audio/audio_components.h"

#include "audio/audio_configurations.h"
#include "audio/audio_configurations_button.h"
#include "audio/click_sound_of_buttons.h"
#include "audio/enemy_sounds_manager.h"
#include "audio/player_sounds_manager.h"
#include "audio/sound_on_collision.h"
#include "audio/sound_on_press_button.h"
#include "audio/sound_on_trigger.h"
#include "platform/core/registry.h"
#include "platform/store/key_value_store.h"

namespace audio {

void RegisterAudioComponents() {
    platform::KeyValueStore::ShareAmongSlots(AudioCategory::sliderKeyPrefix);
    platform::KeyValueStore::ShareAmongSlots(AudioCategory::buttonKeyPrefix);
    PLATFORM_REGISTER_COMPONENT(AudioConfigurations, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AudioConfigurations_Button, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PlayerSoundsManager, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(EnemySoundsManager, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SoundOnCollision, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SoundOnTrigger, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SoundOnPressButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ClickSoundOfButtons, platform::Behaviour);
}

} // namespace audio
