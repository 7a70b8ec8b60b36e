/*
 * Turns the rule steps of `PlayerStateRules` into `SetActive` calls on listed objects, with one
 * flag deciding which way `Act` switches and `Undo` reversing it.
 */
#include "scene/object_switch_rules.h"

#include "platform/core/game_object.h"

// `stateActivator` is left out because the base `Start` compares this with `RuleCount`.
size_t ObjectSwitchRules::CompleteRules() const { return ShortestList(objects, whileStateTrue, undoWhenStateFalse, byFixedTime, timeToKeep); }

PlayerStateRules::Rule ObjectSwitchRules::RuleAt(size_t i) const {
    return {stateActivator[i], whileStateTrue[i], undoWhenStateFalse[i], byFixedTime[i], timeToKeep[i]};
}

void ObjectSwitchRules::Act(size_t i) { Switch(i, m_actSwitchesOn); }

void ObjectSwitchRules::Undo(size_t i) { Switch(i, !m_actSwitchesOn); }

void ObjectSwitchRules::Switch(size_t i, bool active) const {
    if (platform::GameObject* object = objects[i].get()) object->SetActive(active);
}
