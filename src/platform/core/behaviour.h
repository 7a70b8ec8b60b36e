#pragma once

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
    /// Place in the engine's list of behaviours that get frame hooks.
    size_t m_slot = static_cast<size_t>(-1);
};

/// The pointer hooks, as bits of a set.
enum class PointerHook : uint8_t { Down = 1, Up = 2, Enter = 4, Exit = 8, Click = 16, Drag = 32 };

/// The pointer hooks `T` overrides. The UI event system sends a pointer event only to the
/// behaviours whose type overrides its hook, so an object without one passes a press or a
/// click on to its parent. Overrides must be public for the check to see them.
template <class T>
constexpr uint8_t PointerHooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using Hook = void (Behaviour::*)(const PointerEventData&);
        auto bit = [](bool overridden, PointerHook hook) { return overridden ? static_cast<uint8_t>(hook) : uint8_t{0}; };
        return static_cast<uint8_t>(bit(!std::is_same_v<decltype(&T::OnPointerDown), Hook>, PointerHook::Down) |
                                    bit(!std::is_same_v<decltype(&T::OnPointerUp), Hook>, PointerHook::Up) |
                                    bit(!std::is_same_v<decltype(&T::OnPointerEnter), Hook>, PointerHook::Enter) |
                                    bit(!std::is_same_v<decltype(&T::OnPointerExit), Hook>, PointerHook::Exit) |
                                    bit(!std::is_same_v<decltype(&T::OnPointerClick), Hook>, PointerHook::Click) |
                                    bit(!std::is_same_v<decltype(&T::OnDrag), Hook>, PointerHook::Drag));
    }
}

} // namespace platform
