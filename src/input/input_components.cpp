#include "input/input_components.h"

#include "input/input_controls.h"
#include "platform/core/registry.h"

void RegisterGameInputComponents() {
    PLATFORM_REGISTER_COMPONENT(InputControls, platform::Behaviour);
}
