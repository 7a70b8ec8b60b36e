#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}

/// Switches a component or an object on or off, or destroys it, a delay after something
/// touches its object or after its object becomes active.
class SwitchOfComponent : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActionsForComponentEnum, Enable = 0, Disable = 1, Destroy = 2);
    PLATFORM_NESTED_ENUM(TypeOfComponentEnum, Script = 0, Collider2D = 1, SpriteRenderer = 2, OtherGameObject = 3, ThisGameObject = 4,
                         otherComponentType = 5, GameObjectThatCollides = 6);
    PLATFORM_NESTED_ENUM(ActivatorOfAction, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1, WhenTheObjectStart = 2);

    ActionsForComponentEnum actionToDo = ActionsForComponentEnum::Enable;
    std::vector<std::string> tagsThatActivate;
    /// A touch by anything sets it off, whatever its tag.
    bool anyTag = false;
    ActivatorOfAction activatorOfAction = ActivatorOfAction::OnTriggerEnter2D;
    /// What the action is done to.
    TypeOfComponentEnum typeOfComponent = TypeOfComponentEnum::Script;
    /// Seconds of game time between the touch (or the start) and the action.
    float secondsToActivateAction = 0.0f;
    /// The target of `Script` and `Collider2D`.
    platform::Handle<platform::Behaviour> behaviourComponent;
    /// The target of `otherComponentType`, which can only be destroyed.
    platform::Handle<platform::Component> component;
    platform::Handle<platform::GameObject> gameObjectComp;
    platform::Handle<platform::SpriteRenderer> spriteRendererComp;

    /// The object whose touch set the action off last.
    platform::Handle<platform::GameObject> collidedOject;

    static void Reflect(platform::Reflection<SwitchOfComponent>& r);

    void OnEnable() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

private:
    void Touched(platform::GameObject& toucher, const std::string& tag, ActivatorOfAction event);
    platform::Routine ActLater(platform::Handle<platform::GameObject> toucher);
    void Act(platform::GameObject* toucher);
    void SwitchBehaviour(platform::Behaviour* target) const;
    void SwitchObject(platform::GameObject* target) const;
    void ActOnOtherComponent() const;
};
