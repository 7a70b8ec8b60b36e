#include "app/components.h"

#include "persistence/persistence_components.h"
#include "platform/audio/audio_components.h"

namespace app {

void RegisterAllComponents() {
    platform::RegisterAudioComponents();
    persistence::RegisterPersistenceComponents();
}

} // namespace app
