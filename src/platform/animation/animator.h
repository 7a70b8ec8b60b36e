#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {

class SpriteRenderer;

/// Plays the states of an animation controller on the object's `SpriteRenderer`, moving
/// between states as the controller's transitions and the boolean parameters say.
///
/// Each frame (in `Update`, at `speed` times game time) the current state advances, then the
/// first transition that holds is taken (those from any state are tried first; at most one
/// per frame), then the state's frame is shown. Naming a parameter the controller lacks is a
/// warning, once per name.
class Animator final : public Behaviour {
public:
    AnimatorControllerRef controller;
    float speed = 1.0f;

    static void Reflect(Reflection<Animator>& r);

    void SetBool(std::string_view parameter, bool value);
    /// The parameter's value; false (and a warning) for an unknown one.
    bool GetBool(std::string_view parameter);
    /// Goes to the named state at once, from its first frame; an unknown state is a warning.
    void Play(std::string_view state);
    /// The current state's name, empty without a controller.
    std::string currentStateName();
    /// How many times the current state has played through its frames.
    float normalizedTime();

    void Awake() override;
    void Update() override;

private:
    void Prepare();
    void Enter(int state);
    bool Holds(const AnimationTransition& transition) const;
    void ShowFrame();
    /// The object's sprite renderer, looked up again only once the one found before is gone.
    SpriteRenderer* Renderer();
    void WarnOnce(const std::string& what, std::string_view name);

    AnimatorControllerRef m_preparedFor;
    std::vector<bool> m_values;
    int m_state = -1;
    float m_stateTime = 0.0f;
    std::unordered_set<std::string> m_warned;
    Handle<SpriteRenderer> m_renderer;
};

} // namespace platform
