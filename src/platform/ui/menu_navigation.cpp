#include "platform/ui/menu_navigation.h"

#include <algorithm>
#include <cmath>
#include <utility>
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

/// A control that may take the focus, with its middle on the screen.
struct Candidate {
    GameObject* object;
    Vector2 middle;
};

/// The object is an interactable button or toggle.
bool TakesFocus(const GameObject& object) {
    const auto takesFocus = [](const auto& component) {
        const auto* control = dynamic_cast<const Selectable*>(component.get());
        return control && control->IsInteractable() && (dynamic_cast<const Button*>(control) || dynamic_cast<const Toggle*>(control));
    };
    return std::any_of(object.components().begin(), object.components().end(), takesFocus);
}

/// The middle of an object placed on a canvas, on the screen; false when it is on none.
bool MiddleOf(const GameObject& object, Vector2& middle) {
    UiPlacement placement;
    if (!PlacementOf(object, placement)) return false;
    middle = placement.toScreen.Apply(placement.rect.center());
    return true;
}

/// A tap at the control's middle would reach it: no other element lies over it there.
bool Reachable(const Candidate& candidate) {
    const auto hits = UiEventSystem::RaycastAll(candidate.middle);
    return !hits.empty() && hits.front()->transform().IsChildOf(candidate.object->transform());
}

/// The interactable buttons and toggles, in scene order, whether reachable or not.
std::vector<Candidate> Candidates() {
    std::vector<Candidate> candidates;
    for (Selectable* control : FindObjectsOfType<Selectable>()) {
        Candidate candidate{&control->gameObject(), Vector2(0.0f)};
        const bool listed = !candidates.empty() && candidates.back().object == candidate.object;
        if (!listed && TakesFocus(*candidate.object) && MiddleOf(*candidate.object, candidate.middle)) candidates.push_back(candidate);
    }
    return candidates;
}

/// The reachable candidate of least cost (`cost` gives a negative number for those out of the
/// question), the first in scene order among equals. Reachability, which costs a raycast, is
/// asked from the cheapest up, so one key press costs a few raycasts rather than one a control.
template <typename Cost>
GameObject* Cheapest(const std::vector<Candidate>& candidates, Cost cost) {
    std::vector<std::pair<float, const Candidate*>> ranked;
    for (const Candidate& candidate : candidates)
        if (const float c = cost(candidate); c >= 0.0f) ranked.emplace_back(c, &candidate);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [c, candidate] : ranked)
        if (Reachable(*candidate)) return candidate->object;
    return nullptr;
}

/// The target nearest the screen's top left corner, where reading starts.
GameObject* TopLeft() {
    const Vector2 corner{0.0f, static_cast<float>(Screen::height())};
    return Cheapest(Candidates(), [&](const Candidate& candidate) { return glm::distance(candidate.middle, corner); });
}

/// The nearest target from `from` within 45 degrees of the direction `move`, a step sideways
/// counting double.
GameObject* Nearest(Vector2 from, Vector2 move) {
    return Cheapest(Candidates(), [&](const Candidate& candidate) {
        const Vector2 offset = candidate.middle - from;
        const float ahead = offset.x * move.x + offset.y * move.y;
        const float sideways = std::abs(offset.x * move.y - offset.y * move.x);
        return ahead <= 0.5f || sideways > ahead ? -1.0f : ahead + 2.0f * sideways;
    });
}

} // namespace

void MenuNavigation::BeginFrame() {
    if (m_provider) Process(m_provider());
}

void MenuNavigation::Process(const Commands& commands) {
    if (m_gate && !m_gate()) {
        Focus(nullptr);
        return;
    }
    // Without a command only the focused control is looked at: it loses the focus once it can
    // no longer take it (disabled, hidden, covered by a dialog).
    if (m_focused && !FocusHolds()) Focus(nullptr);
    if (commands.move != Vector2(0.0f)) {
        Vector2 from{0.0f};
        GameObject* next = m_focused && MiddleOf(*m_focused, from) ? Nearest(from, glm::normalize(commands.move)) : TopLeft();
        if (next) Focus(next);
    }
    if (commands.confirm && m_focused) UiEventSystem::Click(*m_focused);
}

// A raycast a frame would make a menu's every frame cost as much as its graphics: the focused
// control's reach is asked again only once the layout stamp says something moved, came or went.
bool MenuNavigation::FocusHolds() {
    Candidate focused{m_focused.get(), Vector2(0.0f)};
    if (!TakesFocus(*focused.object)) return false;
    UiLayoutStamp now = UiLayoutStamp::Now();
    if (m_reachableAt == now) return true;
    if (!MiddleOf(*focused.object, focused.middle) || !Reachable(focused)) return false;
    m_reachableAt = std::move(now);
    return true;
}

void MenuNavigation::Focus(GameObject* object) {
    if (object == m_focused.get()) return;
    if (GameObject* previous = m_focused.get()) previous->transform().setLocalScale(m_scaleBeforeFocus);
    m_focused = object;
    m_reachableAt.reset();
    if (!object) return;
    m_scaleBeforeFocus = object->transform().localScale();
    object->transform().setLocalScale(m_scaleBeforeFocus * Vector3(focusScale, focusScale, 1.0f));
}

} // namespace platform
