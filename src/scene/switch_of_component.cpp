/*
 * Applies one configured action to one configured target after a delay. A touch passes the event
 * and tag filters in `Touched`, while `OnEnable` skips them; both start `ActLater`, which waits
 * and then calls `Act`. That picks the target by `typeOfComponent` and hands it to the helper that
 * can switch or destroy it.
 */
#include "scene/switch_of_component.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/render/sprite_renderer.h"

void SwitchOfComponent::Reflect(platform::Reflection<SwitchOfComponent>& r) {
    PLATFORM_FIELD(r, actionToDo);
    PLATFORM_FIELD(r, tagsThatActivate);
    PLATFORM_FIELD(r, anyTag);
    PLATFORM_FIELD(r, activatorOfAction);
    PLATFORM_FIELD(r, typeOfComponent);
    PLATFORM_FIELD(r, secondsToActivateAction);
    PLATFORM_FIELD(r, behaviourComponent);
    PLATFORM_FIELD(r, component);
    PLATFORM_FIELD(r, gameObjectComp);
    PLATFORM_FIELD(r, spriteRendererComp);
}

void SwitchOfComponent::OnEnable() {
    // Runs on each enabling, not just the first. No object touched it, so the handle is empty and
    // `GameObjectThatCollides` does nothing in this mode.
    if (activatorOfAction == ActivatorOfAction::WhenTheObjectStart) StartCoroutine(ActLater({}));
}

void SwitchOfComponent::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.gameObject(), other.tag(), ActivatorOfAction::OnTriggerEnter2D); }

void SwitchOfComponent::OnCollisionEnter2D(platform::Collision2D& collision) {
    Touched(collision.gameObject(), collision.tag(), ActivatorOfAction::OnCollisionEnter2D);
}

void SwitchOfComponent::Touched(platform::GameObject& toucher, const std::string& tag, ActivatorOfAction event) {
    if (event != activatorOfAction) return;
    if (!anyTag && std::find(tagsThatActivate.begin(), tagsThatActivate.end(), tag) == tagsThatActivate.end()) return;
    collidedOject = &toucher;
    // Every accepted touch starts its own routine. With a 2 s delay, touches by A at 0 s and B at
    // 1 s act on A at 2 s and B at 3 s, though `collidedOject` already holds B.
    StartCoroutine(ActLater(collidedOject));
}

// Each touch acts on the object that made it, even when another touches meanwhile.
platform::Routine SwitchOfComponent::ActLater(platform::Handle<platform::GameObject> toucher) {
    // The handle is a by-value parameter, so the coroutine keeps its own copy across this wait; a
    // reference could outlive what it refers to.
    co_await platform::WaitForSeconds{secondsToActivateAction};
    // Resolved only after the delay; the helpers ignore a null result.
    Act(toucher.get());
}

void SwitchOfComponent::Act(platform::GameObject* toucher) {
    switch (typeOfComponent) {
    case TypeOfComponentEnum::Script:
    // Both kinds read the same `behaviourComponent` slot, so the choice between them makes no
    // difference here.
    case TypeOfComponentEnum::Collider2D: SwitchBehaviour(behaviourComponent.get()); break;
    case TypeOfComponentEnum::SpriteRenderer: SwitchBehaviour(spriteRendererComp.get()); break;
    case TypeOfComponentEnum::OtherGameObject: SwitchObject(gameObjectComp.get()); break;
    case TypeOfComponentEnum::ThisGameObject: SwitchObject(&gameObject()); break;
    case TypeOfComponentEnum::GameObjectThatCollides: SwitchObject(toucher); break;
    case TypeOfComponentEnum::otherComponentType: ActOnOtherComponent(); break;
    }
}

void SwitchOfComponent::SwitchBehaviour(platform::Behaviour* target) const {
    if (!target) return;
    // Destroys just the component, leaving its object in place.
    if (actionToDo == ActionsForComponentEnum::Destroy) platform::Destroy(target);
    else target->setEnabled(actionToDo == ActionsForComponentEnum::Enable);
}

void SwitchOfComponent::SwitchObject(platform::GameObject* target) const {
    if (!target) return;
    // With `ThisGameObject` the target is this component's own object, so destroying it takes this
    // component along.
    if (actionToDo == ActionsForComponentEnum::Destroy) platform::Destroy(target);
    else target->SetActive(actionToDo == ActionsForComponentEnum::Enable);
}

// `component` is held as a plain `Component`, not a `Behaviour`, so it does not go through
// `SwitchBehaviour`; switching it on or off only logs a warning.
void SwitchOfComponent::ActOnOtherComponent() const {
    switch (actionToDo) {
    case ActionsForComponentEnum::Enable:
        platform::Log::Warning("You cannot disable or enable the component attached in the SwitchOfComponent. You can destroy it but not disable it or enable it.");
        break;
    case ActionsForComponentEnum::Disable:
        platform::Log::Warning("You can't disable or enable the component attached in the SwitchOfComponent. You can destroy it but not disable it or enable it.");
        break;
    case ActionsForComponentEnum::Destroy:
        if (platform::Component* target = component.get()) platform::Destroy(target);
        break;
    }
}
