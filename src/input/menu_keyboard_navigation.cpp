/*
 * Moves a focus between on-screen buttons by arrow key and clicks the focused one. Each frame
 * Update handles either an arrow or a press, the arrow first. MoveFocus gathers the pressable
 * buttons afresh for each arrow, so no list of them can go stale, and Focus records the winner and
 * brings the marker to it. Between frames only the focused button's handle is kept.
 */
#include "input/menu_keyboard_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_placement.h"

namespace {

using platform::Vector2;

constexpr const char* pressKeys[] = {"return", "keypad enter", "space", "joystick button 0"};

/// The arrow that went down in this frame, as a screen direction; nullopt for none.
std::optional<Vector2> ArrowDown() {
    // Screen y grows upwards here. When two arrows go down in one frame, the earlier entry wins,
    // so up beats left.
    const std::pair<const char*, Vector2> arrows[] = {{"up", {0.0f, 1.0f}}, {"down", {0.0f, -1.0f}}, {"left", {-1.0f, 0.0f}}, {"right", {1.0f, 0.0f}}};
    for (const auto& [key, direction] : arrows)
        if (platform::Input::GetKeyDown(key)) return direction;
    return std::nullopt;
}

bool PressDown() {
    return std::any_of(std::begin(pressKeys), std::end(pressKeys), [](const char* key) { return platform::Input::GetKeyDown(key); });
}

/// The middle of a button on the screen; nullopt when it is not placed on a canvas.
std::optional<Vector2> MiddleOf(const platform::Button& button) {
    platform::UiPlacement placement;
    if (!platform::PlacementOf(button.gameObject(), placement)) return std::nullopt;
    return placement.toScreen.Apply(placement.rect.center());
}

struct Target {
    platform::Button* button;
    Vector2 middle;
};

/// The buttons a tap could press now, in scene order.
std::vector<Target> PressableButtons() {
    std::vector<Target> targets;
    for (platform::Button* button : platform::FindObjectsOfType<platform::Button>()) {
        if (!button->IsInteractable() || !platform::UiEventSystem::IsReachable(button->gameObject())) continue;
        if (const auto middle = MiddleOf(*button)) targets.push_back({button, *middle});
    }
    return targets;
}

} // namespace

void MenuKeyboardNavigation::Update() {
    if (const auto direction = ArrowDown()) {
        MoveFocus(*direction);
        return;
    }
    // The focused button may have been disabled or covered since it gained the focus, so both
    // conditions are tested again before the click.
    platform::Button* button = m_focused.get();
    if (button && PressDown() && button->IsInteractable() && platform::UiEventSystem::IsReachable(button->gameObject()))
        platform::UiEventSystem::Click(button->gameObject());
}

// The nearest button ahead wins, a step aside counting twice as much as a step ahead.
void MenuKeyboardNavigation::MoveFocus(Vector2 direction) {
    const std::vector<Target> targets = PressableButtons();
    if (targets.empty()) return;
    const auto current = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.button == m_focused.get(); });
    // Reached before the first arrow, and also when the focused button is no longer pressable: the
    // focus then restarts at the first target, whatever the direction.
    if (current == targets.end()) {
        Focus(*targets.front().button);
        return;
    }
    const Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& target : targets) {
        const Vector2 offset = target.middle - current->middle;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        // Skips the focused button itself, whose offset is zero, and those level with it or
        // behind.
        if (ahead <= 1.0f) continue;
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        // With direction right, an offset of (100, 10) scores 100 + 2 * 10 = 120 and beats (60,
        // 40), which scores 140. On equal scores the earlier target stays.
        const float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &target;
        }
    }
    if (best) Focus(*best->button);
}

void MenuKeyboardNavigation::Focus(platform::Button& button) {
    m_focused = &button;
    if (platform::GameObject* marker = focusMarker.get()) {
        marker->transform().SetParent(&button.transform(), false);
        marker->SetActive(true);
    }
}
