/*
 * Moves a focus among buttons and toggles and clicks the focused one. Process finds the reachable
 * controls anew each time, drops a focus that is no longer among them, applies the move and then
 * the confirmation. Focus is the one place that changes the focused handle, because it must also
 * restore the old control's scale and save the new one's.
 */
#include "platform/ui/menu_navigation.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_placement.h"

namespace platform {

namespace {

/// A control that can take the focus, with its middle on the screen.
struct Target {
    GameObject* object;
    Vector2 middle;
};

/// The interactable buttons and toggles a tap at their middle would reach, in scene order.
std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (Selectable* control : FindObjectsOfType<Selectable>()) {
        if (!control->IsInteractable() || (!dynamic_cast<Button*>(control) && !dynamic_cast<Toggle*>(control))) continue;
        UiPlacement placement;
        if (!PlacementOf(control->gameObject(), placement)) continue;
        const Vector2 middle = placement.toScreen.Apply(placement.rect.center());
        const auto hits = UiEventSystem::RaycastAll(middle);
        // The front hit may be a graphic below the control, such as its label. If something
        // unrelated lies in front, the control is left out.
        if (!hits.empty() && hits.front()->transform().IsChildOf(control->transform())) targets.push_back({&control->gameObject(), middle});
    }
    return targets;
}

/// The target nearest the screen's top left corner, where reading starts.
GameObject* TopLeft(const std::vector<Target>& targets) {
    const Vector2 corner{0.0f, static_cast<float>(Screen::height())};
    const Target* best = nullptr;
    for (const Target& target : targets)
        if (!best || glm::distance(target.middle, corner) < glm::distance(best->middle, corner)) best = &target;
    return best ? best->object : nullptr;
}

/// The nearest target from `from` within 45 degrees of the direction `move`, a step sideways
/// counting double.
GameObject* Nearest(const std::vector<Target>& targets, Vector2 from, Vector2 move) {
    GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Target& target : targets) {
        const Vector2 offset = target.middle - from;
        const float ahead = offset.x * move.x + offset.y * move.y;
        const float sideways = std::abs(offset.x * move.y - offset.y * move.x);
        // Needing some distance ahead rules out the control the search starts from, whose offset
        // is zero.
        if (ahead <= 0.5f || sideways > ahead) continue;
        // Moving right, a target at offset (100, 40) costs 100 + 80 = 180, so one straight ahead
        // at 150 wins.
        const float cost = ahead + 2.0f * sideways;
        if (cost < bestCost) {
            bestCost = cost;
            best = target.object;
        }
    }
    return best;
}

} // namespace

void MenuNavigation::BeginFrame() {
    if (m_provider) Process(m_provider());
}

void MenuNavigation::Process(const Commands& commands) {
    // Without a gate, navigation is allowed. Clearing the focus here also gives the control its
    // normal size back.
    if (m_gate && !m_gate()) {
        Focus(nullptr);
        return;
    }
    const std::vector<Target> targets = Targets();
    // Points into `targets`, which must stay unchanged while this is used.
    const Target* current = nullptr;
    for (const Target& target : targets)
        if (target.object == m_focused.get()) current = &target;
    if (!current) Focus(nullptr);
    if (commands.move != Vector2(0.0f)) {
        // The zero test above matters because a zero vector cannot be normalised. Unit length
        // keeps the distances in Nearest in screen units for diagonal moves too.
        GameObject* next = current ? Nearest(targets, current->middle, glm::normalize(commands.move)) : TopLeft(targets);
        // With nothing in that direction the focus stays where it is.
        if (next) Focus(next);
    }
    // Runs after the move, so a direction and a confirmation in the same frame click the newly
    // focused control.
    if (commands.confirm && m_focused) UiEventSystem::Click(*m_focused);
}

void MenuNavigation::Focus(GameObject* object) {
    if (object == m_focused.get()) return;
    // Must come before the saved scale is overwritten below, as it still belongs to the previous
    // control.
    if (GameObject* previous = m_focused.get()) previous->transform().setLocalScale(m_scaleBeforeFocus);
    m_focused = object;
    if (!object) return;
    m_scaleBeforeFocus = object->transform().localScale();
    object->transform().setLocalScale(m_scaleBeforeFocus * Vector3(focusScale, focusScale, 1.0f));
}

} // namespace platform
