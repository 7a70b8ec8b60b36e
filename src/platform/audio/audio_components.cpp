/*
 * Puts the sound component type, passed together with Behaviour, into the component registry.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

namespace platform {

void RegisterAudioComponents() { PLATFORM_REGISTER_COMPONENT(AudioSource, Behaviour); }

} // namespace platform
