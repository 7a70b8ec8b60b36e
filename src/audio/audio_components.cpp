#include "audio/audio_components.h"

#include "audio/audio_configurations.h"
#include "audio/audio_configurations_button.h"
#include "audio/enemy_sounds_manager.h"
#include "audio/player_sounds_manager.h"
#include "audio/sound_on_collision.h"
#include "audio/sound_on_press_button.h"
#include "audio/sound_on_trigger.h"
#include "platform/core/registry.h"

namespace audio {

void RegisterAudioComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<AudioConfigurations, platform::Behaviour>("AudioConfigurations");
    registry.Register<AudioConfigurations_Button, platform::Behaviour>("AudioConfigurations_Button");
    registry.Register<PlayerSoundsManager, platform::Behaviour>("PlayerSoundsManager");
    registry.Register<EnemySoundsManager, platform::Behaviour>("EnemySoundsManager");
    registry.Register<SoundOnCollision, platform::Behaviour>("SoundOnCollision");
    registry.Register<SoundOnTrigger, platform::Behaviour>("SoundOnTrigger");
    registry.Register<SoundOnPressButton, platform::Behaviour>("SoundOnPressButton");
}

} // namespace audio
