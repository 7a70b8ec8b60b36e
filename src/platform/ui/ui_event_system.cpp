#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/render/drawable.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_placement.h"

namespace platform {

namespace {

using HookCall = void (Behaviour::*)(const PointerEventData&);

HookCall callFor(PointerHook hook) {
    switch (hook) {
    case PointerHook::Down: return &Behaviour::OnPointerDown;
    case PointerHook::Up: return &Behaviour::OnPointerUp;
    case PointerHook::Enter: return &Behaviour::OnPointerEnter;
    case PointerHook::Exit: return &Behaviour::OnPointerExit;
    case PointerHook::Click: return &Behaviour::OnPointerClick;
    case PointerHook::Drag: return &Behaviour::OnDrag;
    }
    // Reached only by a value outside the enumeration, since each named hook returns from the
    // switch.
    return &Behaviour::OnPointerClick;
}

// The order of the tests matters: `isBehaviour()` comes first, so the unchecked cast at the end is
// made only on a component that is a `Behaviour`.
bool takes(const Component& component, PointerHook hook) {
    return component.isBehaviour() && !component.isDestroyed() && component.typeInfo().Handles(hook) &&
           static_cast<const Behaviour&>(component).isActiveAndEnabled();
}

bool hasHandler(const GameObject& object, PointerHook hook) {
    for (const auto& component : object.components())
        if (takes(*component, hook)) return true;
    return false;
}

/// Calls the hook of every behaviour of `object` that takes it; false when none does.
bool send(GameObject& object, PointerHook hook, const PointerEventData& event) {
    // The receivers are gathered before any hook runs, because a hook may add or remove components
    // and upset a loop over them. The handles and the second enabled check below then skip a
    // behaviour that an earlier hook destroyed or disabled.
    std::vector<Handle<Behaviour>> receivers;
    for (const auto& component : object.components())
        if (takes(*component, hook)) receivers.emplace_back(static_cast<Behaviour*>(component.get()));
    const HookCall call = callFor(hook);
    for (const Handle<Behaviour>& receiver : receivers)
        if (Behaviour* behaviour = receiver.get(); behaviour && behaviour->isActiveAndEnabled()) (behaviour->*call)(event);
    return !receivers.empty();
}

GameObject* parentOf(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

/// The nearest object from `start` up through its parents that takes the hook.
GameObject* handlerOf(GameObject* start, PointerHook hook) {
    for (GameObject* object = start; object; object = parentOf(*object))
        if (hasHandler(*object, hook)) return object;
    return nullptr;
}

/// Sends the hook to the nearest object that takes it; that object, or nullptr.
GameObject* sendUpwards(GameObject* start, PointerHook hook, const PointerEventData& event) {
    GameObject* handler = handlerOf(start, hook);
    if (handler) send(*handler, hook, event);
    return handler;
}

/// The object and every object above it.
std::vector<Handle<GameObject>> chainOf(GameObject* object) {
    // Runs from the object outwards to its root; a null object gives an empty chain, which `Hover`
    // reads as being over nothing.
    std::vector<Handle<GameObject>> chain;
    for (; object; object = parentOf(*object)) chain.emplace_back(object);
    return chain;
}

bool contains(const std::vector<Handle<GameObject>>& chain, const Handle<GameObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

} // namespace

std::vector<GameObject*> UiEventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::enabled())
        if (!canvas->isNested()) canvases.push_back(canvas);
    // Topmost canvas first: the reverse of the drawing order.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return DrawsBefore(*b, *a); });

    std::vector<GameObject*> hits;
    for (const Canvas* canvas : canvases) canvas->Raycast(screenPoint, hits);
    return hits;
}

// Goes straight to the target's own behaviours: no hit test, no climb to a parent, and no down or
// up hook around the click.
bool UiEventSystem::Click(GameObject& target) {
    PointerEventData event;
    event.synthetic = true;
    return send(target, PointerHook::Click, event);
}

bool UiEventSystem::IsReachable(const GameObject& element) {
    UiPlacement placement;
    if (!PlacementOf(element, placement)) return true;
    const std::vector<GameObject*> hits = RaycastAll(placement.toScreen.Apply(placement.rect.center()));
    if (hits.empty()) return true;
    // Only the front hit counts, since anything behind it is covered. A label drawn on a button
    // still makes the button reachable, because the label is its child.
    return hits.front()->transform().IsChildOf(element.transform());
}

void UiEventSystem::BeginFrame() {
    if (m_provider) Process(m_provider());
}

void UiEventSystem::Process(const std::vector<PointerState>& pointers) {
    for (auto& [id, tracked] : m_pointers) tracked.seen = false;
    for (const PointerState& pointer : pointers) {
        const bool known = m_pointers.contains(pointer.id);
        Tracked& tracked = m_pointers[pointer.id];
        tracked.seen = true;
        GameObject* hit = TopmostUnder(tracked, pointer.position);
        PointerEventData event;
        event.pointerId = pointer.id;
        event.position = pointer.position;
        // The mouse is reported while it only hovers: it presses when its button goes down. A
        // pointer first seen as it ends was pressed and lifted within one frame.
        const bool pressing = pointer.phase == PointerState::Phase::Began || (!known && pointer.phase == PointerState::Phase::Ended);
        if (!known) tracked.position = pointer.position;
        if (pressing) {
            tracked.pressPosition = pointer.position;
            tracked.position = pointer.position;
            event.pressPosition = pointer.position;
            Press(tracked, hit, event);
        }
        event.pressPosition = tracked.pressPosition;
        if (pointer.phase == PointerState::Phase::Ended) {
            Release(tracked, hit, event, true);
            m_pointers.erase(pointer.id);
            continue;
        }
        if (!pressing) Move(tracked, hit, event);
        tracked.position = pointer.position;
    }
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        PointerEventData event;
        event.pointerId = it->first;
        event.position = it->second.position;
        event.pressPosition = it->second.pressPosition;
        Release(it->second, nullptr, event, false);
        it = m_pointers.erase(it);
    }
}

// A mouse resting over a menu is reported every frame: its raycast is made again only once it
// moves or something on the canvases moves, comes or goes.
GameObject* UiEventSystem::TopmostUnder(Tracked& tracked, Vector2 position) {
    UiLayoutStamp now = UiLayoutStamp::Now();
    if (tracked.hitAt == now && tracked.hitPosition == position) return tracked.hit.get();
    const auto hits = RaycastAll(position);
    tracked.hit = hits.empty() ? nullptr : hits.front();
    tracked.hitPosition = position;
    tracked.hitAt = std::move(now);
    return tracked.hit.get();
}

// Only the difference between the two chains is told. Going from an icon to a label on the same
// button sends an exit to the icon and an enter to the label, while the button and its parents
// hear nothing. The new chain is stored before any hook runs, and exits precede enters.
void UiEventSystem::Hover(Tracked& tracked, GameObject* hit, const PointerEventData& event) {
    const auto now = chainOf(hit);
    const auto before = tracked.hovered;
    tracked.hovered = now;
    for (const auto& object : before)
        if (GameObject* left = object.get(); left && !contains(now, object)) send(*left, PointerHook::Exit, event);
    for (const auto& object : now)
        if (GameObject* entered = object.get(); entered && !contains(before, object)) send(*entered, PointerHook::Enter, event);
}

void UiEventSystem::Press(Tracked& tracked, GameObject* hit, const PointerEventData& event) {
    Hover(tracked, hit, event);
    GameObject* pressed = sendUpwards(hit, PointerHook::Down, event);
    // The press and drag objects are fixed here for the whole gesture, so drags keep going to the
    // same object after the pointer has left it.
    tracked.press = pressed ? pressed : handlerOf(hit, PointerHook::Click);
    tracked.drag = handlerOf(hit, PointerHook::Drag);
}

void UiEventSystem::Move(Tracked& tracked, GameObject* hit, const PointerEventData& event) {
    Hover(tracked, hit, event);
    if (event.position != tracked.position)
        if (GameObject* dragged = tracked.drag.get()) send(*dragged, PointerHook::Drag, event);
}

void UiEventSystem::Release(Tracked& tracked, GameObject* hit, const PointerEventData& event, bool canClick) {
    // A movement in the final frame is still delivered as a drag, ahead of the up hook.
    if (event.position != tracked.position)
        if (GameObject* dragged = tracked.drag.get()) send(*dragged, PointerHook::Drag, event);
    GameObject* pressed = tracked.press.get();
    if (pressed) send(*pressed, PointerHook::Up, event);
    // The click handler is looked up from the object now under the pointer, so sliding off before
    // lifting cancels the click. If a child took the down hook and only its parent takes clicks,
    // the two differ and no click is sent.
    if (canClick && pressed && handlerOf(hit, PointerHook::Click) == pressed) send(*pressed, PointerHook::Click, event);
    Hover(tracked, nullptr, event);
}

} // namespace platform
