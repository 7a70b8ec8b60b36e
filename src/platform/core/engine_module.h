#pragma once

namespace platform {

/// A subsystem the frame loop drives: input, physics, sound, the store, drawing.
///
/// Within a frame the loop calls `BeginFrame`, then for each physics step due `FixedStep`
/// (after every behaviour's `FixedUpdate`), and after per-frame work, routines and destruction
/// `EndFrame`, then `Draw`.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*seconds*/) {}
    virtual void EndFrame() {}
    virtual void Draw() {}
};

} // namespace platform
