#include "audio/audio_source_config.h"

#include "platform/core/registry.h"

void AudioSourceConfig::Reflect(platform::Reflection<AudioSourceConfig>& r) {
    PLATFORM_FIELD(r, audioSourceName);
    PLATFORM_FIELD(r, audioFound);
    PLATFORM_FIELD(r, defaultVolume);
    PLATFORM_FIELD(r, maxVolume);
    PLATFORM_FIELD(r, defaultAudioValueForButton);
}
