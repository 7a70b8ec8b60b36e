#include "input/input_components.h"

#include "input/input_controls.h"

void RegisterGameInputComponents() {
    platform::ComponentRegistry::instance().Register<InputControls, platform::Behaviour>("InputControls");
}
