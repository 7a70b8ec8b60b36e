#include "platform/animation/animator.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

void Animator::Reflect(Reflection<Animator>& r) {
    PLATFORM_FIELD(r, controller);
    PLATFORM_FIELD(r, speed);
}

void Animator::Awake() { Prepare(); }

void Animator::Prepare() {
    // Repeated calls with the same controller keep the current state. On a change, the old values
    // and state index are dropped, since they belong to the other controller's lists.
    if (m_preparedFor == controller) return;
    m_preparedFor = controller;
    m_values = controller ? controller->defaults() : std::vector<bool>{};
    m_state = -1;
    if (controller) Enter(controller->defaultState());
}

void Animator::Enter(int state) {
    m_state = state;
    m_stateTime = 0.0f;
    ShowFrame();
}

void Animator::WarnOnce(const std::string& what, std::string_view name) {
    // The key leaves out the controller, so a name already warned about stays quiet after another
    // controller is assigned.
    const std::string key = what + ":" + std::string(name);
    if (!m_warned.insert(key).second) return;
    const std::string owner = controller ? "the controller '" + controller->name() + "'" : "no controller";
    Log::Warning("Animator on '" + gameObject().name + "': " + owner + " has no " + what + " '" + std::string(name) + "'");
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Prepare();
    const int index = controller ? controller->ParameterIndex(parameter) : -1;
    if (index < 0) {
        WarnOnce("parameter", parameter);
        return;
    }
    m_values[static_cast<size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view parameter) {
    Prepare();
    const int index = controller ? controller->ParameterIndex(parameter) : -1;
    if (index < 0) {
        WarnOnce("parameter", parameter);
        return false;
    }
    return m_values[static_cast<size_t>(index)];
}

void Animator::Play(std::string_view state) {
    Prepare();
    const int index = controller ? controller->StateIndex(state) : -1;
    if (index < 0) {
        WarnOnce("state", state);
        return;
    }
    Enter(index);
}

std::string Animator::currentStateName() {
    Prepare();
    return m_state >= 0 ? controller->states()[static_cast<size_t>(m_state)].name : std::string();
}

// At 8 frames per second, 1.5 seconds in a 4-frame state give 1.5 * 8 / 4 = 3 runs. Loading
// rejects states without frames, which keeps the divisor above 0.
float Animator::normalizedTime() {
    Prepare();
    if (m_state < 0) return 0.0f;
    const AnimationState& state = controller->states()[static_cast<size_t>(m_state)];
    return m_stateTime * state.frameRate / static_cast<float>(state.frames.size());
}

bool Animator::Holds(const AnimationTransition& transition) const {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target on every frame.
    if (transition.from == AnimationTransition::anyState && transition.to == m_state) return false;
    for (const auto& [parameter, value] : transition.conditions)
        if (m_values[static_cast<size_t>(parameter)] != value) return false;
    return true;
}

void Animator::Update() {
    Prepare();
    if (m_state < 0) return;
    m_stateTime += Time::deltaTime() * speed;

    const AnimationTransition* taken = nullptr;
    // Pass 0 tries the any-state transitions, pass 1 those of the current state; within a pass the
    // controller's order decides.
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        const int from = pass == 0 ? AnimationTransition::anyState : m_state;
        for (const AnimationTransition& transition : controller->transitions()) {
            if (transition.from != from || !Holds(transition)) continue;
            // A transition still waiting for its exit time does not block later ones in the list.
            if (transition.exitTime && normalizedTime() < *transition.exitTime) continue;
            taken = &transition;
            break;
        }
    }
    if (taken) Enter(taken->to);
    else ShowFrame();
}

SpriteRenderer* Animator::Renderer() {
    if (SpriteRenderer* known = m_renderer.get()) return known;
    SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    m_renderer = renderer;
    return renderer;
}

void Animator::ShowFrame() {
    if (m_state < 0) return;
    SpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    const AnimationState& state = controller->states()[static_cast<size_t>(m_state)];
    const auto frames = static_cast<long>(state.frames.size());
    long frame = static_cast<long>(std::floor(m_stateTime * state.frameRate));
    frame = state.loop ? ((frame % frames) + frames) % frames : std::clamp(frame, 0L, frames - 1);
    renderer->sprite = state.frames[static_cast<size_t>(frame)];
}

} // namespace platform
