#include "platform/audio/audio_components.h"

#include "platform/audio/audio_source.h"

namespace platform {

void RegisterAudioComponents() { ComponentRegistry::instance().Register<AudioSource, Behaviour>("AudioSource"); }

} // namespace platform
