#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "scene/player_state_rules.h"

namespace platform {
class Transform;
}

/// Creates copies of templates by player states: rule i copies `objectToInstantiate[i]` at the
/// position and rotation of `positionToInstantiate[i]` when it has no live copy, and its undo
/// destroys the copy.
class InstantiateObjects_PlayerState : public PlayerStateRules {
public:
    std::vector<TarnEnumerations::PlayerStatesEnum> stateRequired;
    std::vector<platform::Handle<platform::GameObject>> objectToInstantiate;
    std::vector<platform::Handle<platform::Transform>> positionToInstantiate;
    std::vector<bool> instantiateWhileStateTrue;
    std::vector<bool> destroyWhenStateFalse;
    std::vector<bool> instantiateByFixedTime;
    /// Seconds.
    std::vector<float> timeToKeepInstantiated;

    static void Reflect(platform::Reflection<InstantiateObjects_PlayerState>& r);

    /// Per rule: its live copy, or empty.
    std::vector<platform::Handle<platform::GameObject>> instantiatedObjects;

protected:
    size_t RuleCount() const override { return stateRequired.size(); }
    size_t CompleteRules() const override;
    Rule RuleAt(size_t i) const override;
    void Act(size_t i) override;
    void Undo(size_t i) override;
    void PrepareRules(size_t count) override;
};
