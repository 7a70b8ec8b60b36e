#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace platform {

/// A component with an enabled flag and the frame hooks.
///
/// Order within a frame: physics steps (each: `FixedUpdate` of every behaviour, then the physics
/// step, which delivers contact hooks), `Update`, `LateUpdate`, due timed waits, destruction,
/// drawing. `Start` runs once, before the behaviour's first `FixedUpdate` or `Update`. Only
/// behaviours that are enabled on an object active in a scene get frame and contact hooks.
class Behaviour : public Component {
public:
    bool isBehaviour() const override { return true; }

    bool enabled() const { return m_enabled; }
    /// Switches the behaviour on or off, calling OnEnable/OnDisable when the object is active.
    void setEnabled(bool enabled);
    /// Enabled, on an object active in a scene, and its OnEnable has run.
    bool isActiveAndEnabled() const;

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    /// 3D contact hooks: there is no 3D physics, so these never fire.
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    /// A pressed pointer moved; sent to the object that handles it under the press.
    virtual void OnDrag(const PointerEventData&) {}

    /// Runs `routine` at once up to its first wait; it then resumes between frames.
    /// It ends with this behaviour, or when the object is deactivated; disabling only this
    /// behaviour does not stop it.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

private:
    friend class Engine;
    bool m_enabled = true;
    bool m_started = false;
    bool m_startQueued = false;
    /// Place in each of the engine's lists of behaviours that get a frame hook (by hook bit).
    std::array<size_t, 3> m_slots{notListed, notListed, notListed};
    static constexpr size_t notListed = static_cast<size_t>(-1);
};

/// The pointer hooks, as bits of a set.
enum class PointerHook : uint8_t { Down = 1, Up = 2, Enter = 4, Exit = 8, Click = 16, Drag = 32 };
/// The frame hooks the engine calls on every behaviour that overrides them, as bits of a set.
enum class FrameHook : uint8_t { Update = 1, FixedUpdate = 2, LateUpdate = 4 };

/// The hooks a component type overrides.
struct HookSet {
    uint8_t pointer = 0;
    uint8_t frame = 0;
};

/// The hooks `T` overrides. The UI event system sends a pointer event only to the behaviours
/// whose type overrides its hook, so an object without one passes a press or a click on to its
/// parent; the frame loop calls a frame hook only on the behaviours whose type overrides it.
/// Overrides must be public for the check to see them.
template <class T>
constexpr HookSet HooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return {};
    } else {
        using PointerHookMember = void (Behaviour::*)(const PointerEventData&);
        using FrameHookMember = void (Behaviour::*)();
        auto bit = [](bool overridden, auto hook) { return overridden ? static_cast<uint8_t>(hook) : uint8_t{0}; };
        const auto pointer = static_cast<uint8_t>(bit(!std::is_same_v<decltype(&T::OnPointerDown), PointerHookMember>, PointerHook::Down) |
                                                  bit(!std::is_same_v<decltype(&T::OnPointerUp), PointerHookMember>, PointerHook::Up) |
                                                  bit(!std::is_same_v<decltype(&T::OnPointerEnter), PointerHookMember>, PointerHook::Enter) |
                                                  bit(!std::is_same_v<decltype(&T::OnPointerExit), PointerHookMember>, PointerHook::Exit) |
                                                  bit(!std::is_same_v<decltype(&T::OnPointerClick), PointerHookMember>, PointerHook::Click) |
                                                  bit(!std::is_same_v<decltype(&T::OnDrag), PointerHookMember>, PointerHook::Drag));
        const auto frame = static_cast<uint8_t>(bit(!std::is_same_v<decltype(&T::Update), FrameHookMember>, FrameHook::Update) |
                                                bit(!std::is_same_v<decltype(&T::FixedUpdate), FrameHookMember>, FrameHook::FixedUpdate) |
                                                bit(!std::is_same_v<decltype(&T::LateUpdate), FrameHookMember>, FrameHook::LateUpdate));
        return {pointer, frame};
    }
}

} // namespace platform
