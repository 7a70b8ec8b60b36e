#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine_module.h"
#include "platform/core/handle.h"
#include "platform/core/pointer.h"
#include "platform/ui/ui_layout_stamp.h"

namespace platform {

class GameObject;

/// Turns pointers into the pointer hooks of UI objects, once per frame at its start.
///
/// The pointers come from a provider (the input devices); each listed pointer is pressed, or
/// released in this frame (`Ended`). Under a pointer the topmost graphic that catches
/// pointers is hit; an event goes to the nearest object, from the one hit up through its
/// parents, that has an enabled behaviour overriding the event's hook:
/// - a press sends `OnPointerEnter` to the objects the pointer came onto, then
///   `OnPointerDown`; the object taking it (or, failing one, the one that would take a click)
///   is the pressed object;
/// - a pressed pointer moving sends `OnDrag` to the object that takes drags under the press,
///   and `OnPointerExit` / `OnPointerEnter` as it leaves objects and comes onto others;
/// - a release sends `OnPointerUp` to the pressed object, `OnPointerClick` when the object that
///   would take a click under the release is the pressed object, then `OnPointerExit` to every
///   object the pointer was on. A pointer that vanishes from the list is released without a click.
class UiEventSystem final : public EngineModule {
public:
    using PointerProvider = std::function<std::vector<PointerState>()>;

    void SetPointerProvider(PointerProvider provider) { m_provider = std::move(provider); }
    void BeginFrame() override;
    /// Handles one frame of pointers, as `BeginFrame` does with the provider's.
    void Process(const std::vector<PointerState>& pointers);

    /// The objects of the graphics under a screen point that catch pointers, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    /// Runs the click hooks of `target`'s behaviours as a tap on it would; false when none has one.
    static bool Click(GameObject& target);
    /// Whether a tap on the middle of `element` would reach it (or one of its children) first:
    /// false while another element, a dialog say, lies over it. An object that is not placed on
    /// a canvas, or whose middle catches no pointer, counts as reachable.
    static bool IsReachable(const GameObject& element);

private:
    struct Tracked {
        Handle<GameObject> press;
        Handle<GameObject> drag;
        std::vector<Handle<GameObject>> hovered;
        Vector2 pressPosition{0.0f};
        Vector2 position{0.0f};
        bool seen = false;
        // The topmost object under the pointer, found at `hitPosition` while the UI stood at `hitAt`.
        Handle<GameObject> hit;
        Vector2 hitPosition{0.0f};
        std::optional<UiLayoutStamp> hitAt;
    };

    /// The topmost object under the pointer at `position`, raycast only when the pointer or the UI moved.
    static GameObject* TopmostUnder(Tracked& tracked, Vector2 position);

    void Press(Tracked& tracked, GameObject* hit, const PointerEventData& event);
    void Move(Tracked& tracked, GameObject* hit, const PointerEventData& event);
    void Release(Tracked& tracked, GameObject* hit, const PointerEventData& event, bool canClick);
    void Hover(Tracked& tracked, GameObject* hit, const PointerEventData& event);

    PointerProvider m_provider;
    std::unordered_map<int, Tracked> m_pointers;
};

} // namespace platform
