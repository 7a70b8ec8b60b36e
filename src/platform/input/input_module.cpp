/*
 * Switches the devices to the configured mouse mode, keeps them attached to `Input` while the
 * module lives, and each frame clears old edges before the sources report.
 */
#include "platform/input/input_module.h"

#include "platform/input/input.h"

namespace platform {

InputModule::InputModule(InputSettings settings) : m_settings(settings) {
    m_devices.SetMouseAsTouch(m_settings.mouseAsTouch);
    Input::Attach(&m_devices);
}

InputModule::~InputModule() { Input::Detach(&m_devices); }

void InputModule::AddSource(std::unique_ptr<InputSource> source) { m_sources.push_back(std::move(source)); }

void InputModule::BeginFrame() {
    m_devices.BeginFrame();
    for (auto& source : m_sources) source->Feed(m_devices);
}

} // namespace platform
