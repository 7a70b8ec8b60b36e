#include "audio/sound_on_trigger.h"

#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

void SoundOnTrigger::Reflect(platform::Reflection<SoundOnTrigger>& r) {
    ReflectFields(r);
}
