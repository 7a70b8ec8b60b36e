#pragma once

namespace platform {

/// A subsystem the frame loop drives: input, physics, sound, the store, drawing.
///
/// Within a frame the loop calls `BeginFrame`, then for each physics step due `FixedStep`
/// (after every behaviour's `FixedUpdate`), then `AfterFixedSteps`, and after per-frame work,
/// routines and destruction `EndFrame`, then `Draw`.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*seconds*/) {}
    /// After the frame's physics steps (none, one or several): `stepFraction` is how far the
    /// frame's game time has gone from the last step towards the next, 0 to 1.
    virtual void AfterFixedSteps(float /*stepFraction*/) {}
    virtual void EndFrame() {}
    virtual void Draw() {}
};

} // namespace platform
