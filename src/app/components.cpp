#include "app/components.h"

#include "input/input_components.h"
#include "platform/audio/audio_components.h"

namespace app {

void RegisterAllComponents() {
    platform::RegisterAudioComponents();
    RegisterGameInputComponents();
}

} // namespace app
