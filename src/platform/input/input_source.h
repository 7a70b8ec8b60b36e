#pragma once

namespace platform {

class InputDevices;

/// Where device input comes from: SDL in a window, a scripted timeline in headless runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Reports into `devices` what happened since the previous frame; called once per frame,
    /// right after the previous frame's edges were cleared.
    virtual void Feed(InputDevices& devices) = 0;
};

} // namespace platform
