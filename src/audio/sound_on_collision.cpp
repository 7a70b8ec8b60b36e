#include "audio/sound_on_collision.h"

#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

void SoundOnCollision::Reflect(platform::Reflection<SoundOnCollision>& r) {
    ReflectFields(r);
}
