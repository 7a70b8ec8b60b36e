/*
 * Runs a table of rules against the player's states. `Start` fixes how many rules are complete and
 * sizes the per-rule lists, then `Update` steps each rule once a frame through the `Act` and
 * `Undo` of the derived class.
 */
#include "scene/player_state_rules.h"

#include <algorithm>
#include <string>

#include "core/player_states.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void PlayerStateRules::Start() {
    const size_t rules = RuleCount();
    // Indexes below this minimum are valid in every list `RuleAt` reads.
    const size_t complete = std::min(rules, CompleteRules());
    if (complete < rules)
        platform::Log::Error(typeName() + " on '" + name() + "': its lists hold " + std::to_string(complete) + " complete rules of " +
                             std::to_string(rules) + " states; the others are skipped");
    m_rules = complete;
    PrepareRules(m_rules);
}

void PlayerStateRules::PrepareRules(size_t count) {
    canStartTimer.assign(count, true);
    timer.assign(count, 0.0f);
    startTimer.assign(count, false);
}

void PlayerStateRules::Update() {
    const float frameTime = platform::Time::deltaTime();
    for (size_t i = 0; i < m_rules; ++i) Step(i, frameTime);
}

void PlayerStateRules::Step(size_t i, float frameTime) {
    const Rule rule = RuleAt(i);
    const bool state = PlayerStates::IsRaised(rule.state);
    if (rule.whileTrue && state) {
        // While-true wins over fixed-time: with both set, the timed branch is not reached while
        // the state is up.
        Act(i);
    } else if (canStartTimer[i] && rule.byFixedTime && state && !startTimer[i]) {
        startTimer[i] = true;
        Act(i);
        canStartTimer[i] = false;
    }
    if (startTimer[i]) {
        // The starting frame counts too. A state that falls early does not stop the timer.
        timer[i] += frameTime;
        if (timer[i] >= rule.time) {
            Undo(i);
            timer[i] = 0.0f;
            startTimer[i] = false;
        }
    }
    if (!state) {
        // Only a fall of the state rearms the timed action, so holding it up gives one run.
        canStartTimer[i] = true;
        if (rule.undoWhenFalse) Undo(i);
    }
}
