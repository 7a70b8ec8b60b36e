#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"

/// The rule table that ties scene objects to player states, shared by the components that
/// switch objects on, switch them off, and create copies. Rule i watches one state: it acts in
/// every frame the state is true (while-true), or once per rise of the state and undoes after
/// a time (fixed-time); and it may undo in every frame the state is false.
///
/// The components hold the rules as parallel lists; a rule missing from one of them is one
/// error naming the object, and is skipped.
class PlayerStateRules : public platform::Behaviour {
public:
    /// Per rule: the next rise of the state may start the timed action.
    std::vector<bool> canStartTimer;
    /// Per rule: seconds since the timed action.
    std::vector<float> timer;
    /// Per rule: the timed action runs.
    std::vector<bool> startTimer;

    void Start() override;
    void Update() override;

protected:
    /// What one rule says, read from the component's lists.
    struct Rule {
        TarnEnumerations::PlayerStatesEnum state;
        bool whileTrue;
        bool undoWhenFalse;
        bool byFixedTime;
        float time;
    };

    /// The length of the state list.
    virtual size_t RuleCount() const = 0;
    /// The shortest of the component's other lists.
    virtual size_t CompleteRules() const = 0;
    virtual Rule RuleAt(size_t i) const = 0;
    virtual void Act(size_t i) = 0;
    virtual void Undo(size_t i) = 0;

    template <class... Lists>
    static size_t ShortestList(const Lists&... lists) {
        return std::min({lists.size()...});
    }

    /// Builds the run-time lists for `count` rules.
    virtual void PrepareRules(size_t count);

private:
    void Step(size_t i, float frameTime);

    size_t m_rules = 0;
};
