#include "app/components.h"

#include "input/input_components.h"
#include "platform/audio/audio_components.h"
#include "platform/device/device_components.h"

namespace app {

void RegisterAllComponents() {
    platform::RegisterAudioComponents();
    platform::RegisterDeviceComponents();
    RegisterGameInputComponents();
}

} // namespace app
