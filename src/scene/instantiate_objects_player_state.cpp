#include "scene/instantiate_objects_player_state.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"

void InstantiateObjects_PlayerState::Reflect(platform::Reflection<InstantiateObjects_PlayerState>& r) {
    PLATFORM_FIELD(r, stateRequired);
    PLATFORM_FIELD(r, objectToInstantiate);
    PLATFORM_FIELD(r, positionToInstantiate);
    PLATFORM_FIELD(r, instantiateWhileStateTrue);
    PLATFORM_FIELD(r, destroyWhenStateFalse);
    PLATFORM_FIELD(r, instantiateByFixedTime);
    PLATFORM_FIELD(r, timeToKeepInstantiated);
}

size_t InstantiateObjects_PlayerState::CompleteRules() const {
    return ShortestList(objectToInstantiate, positionToInstantiate, instantiateWhileStateTrue, destroyWhenStateFalse, instantiateByFixedTime,
                        timeToKeepInstantiated);
}

// Indexes are not checked here, so i must lie within all five lists read.
PlayerStateRules::Rule InstantiateObjects_PlayerState::RuleAt(size_t i) const {
    return {stateRequired[i], instantiateWhileStateTrue[i], destroyWhenStateFalse[i], instantiateByFixedTime[i], timeToKeepInstantiated[i]};
}

void InstantiateObjects_PlayerState::PrepareRules(size_t count) {
    PlayerStateRules::PrepareRules(count);
    // Act and Undo index this list directly, so it needs its slots before either runs. Handles
    // from an earlier preparation are dropped without destroying their copies.
    instantiatedObjects.assign(count, nullptr);
}

void InstantiateObjects_PlayerState::Act(size_t i) {
    // Keeps a rule to one live copy, however often Act is called for it.
    if (instantiatedObjects[i]) return;
    const platform::GameObject* original = objectToInstantiate[i].get();
    const platform::Transform* point = positionToInstantiate[i].get();
    if (!original || !point) {
        platform::Log::ErrorOnce("InstantiateObjects_PlayerState on '" + name() + "': rule " + std::to_string(i) +
                                 " has no object to instantiate or no position; it creates nothing");
        return;
    }
    instantiatedObjects[i] = &platform::Engine::current().Instantiate(*original, point->position(), point->rotation());
}

void InstantiateObjects_PlayerState::Undo(size_t i) {
    if (platform::GameObject* copy = instantiatedObjects[i].get()) platform::Engine::current().Destroy(*copy);
    // The slot is emptied even if the copy was already gone, so the next Act can create a new one.
    instantiatedObjects[i] = nullptr;
}
