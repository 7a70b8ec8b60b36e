#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "scene/player_state_rules.h"

/// Rules that switch scene objects by player states: rule i switches `objects[i]` on or off
/// (as the variant says), and its undo does the opposite. The variants name the lists in
/// their data.
class ObjectSwitchRules : public PlayerStateRules {
public:
    std::vector<TarnEnumerations::PlayerStatesEnum> stateActivator;
    std::vector<platform::Handle<platform::GameObject>> objects;
    std::vector<bool> whileStateTrue;
    std::vector<bool> undoWhenStateFalse;
    std::vector<bool> byFixedTime;
    /// Seconds.
    std::vector<float> timeToKeep;

protected:
    explicit ObjectSwitchRules(bool actSwitchesOn) : m_actSwitchesOn(actSwitchesOn) {}

    size_t RuleCount() const override { return stateActivator.size(); }
    size_t CompleteRules() const override;
    Rule RuleAt(size_t i) const override;
    void Act(size_t i) override;
    void Undo(size_t i) override;

private:
    void Switch(size_t i, bool active) const;

    bool m_actSwitchesOn;
};
