#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_settings.h"
#include "platform/input/input_source.h"

namespace platform {

/// Drives the input devices: at the start of each frame it ends the previous frame's edges and
/// lets every source report what happened since. `Input` reads the result.
///
/// Install it after the SDL event pump, so that a frame sees the events pumped for it.
class InputModule final : public EngineModule {
public:
    explicit InputModule(InputSettings settings = {});
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    void AddSource(std::unique_ptr<InputSource> source);
    void BeginFrame() override;

    const InputDevices& devices() const { return m_devices; }
    const InputSettings& settings() const { return m_settings; }

private:
    InputSettings m_settings;
    InputDevices m_devices;
    std::vector<std::unique_ptr<InputSource>> m_sources;
};

} // namespace platform
