#include "app/components.h"

#include "platform/audio/audio_components.h"

namespace app {

void RegisterAllComponents() { platform::RegisterAudioComponents(); }

} // namespace app
