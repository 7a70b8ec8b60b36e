#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"
#include "scores/score_unlockers.h"

/// Shows one value of a score type (the accumulated total, this level's score, or a level's
/// best) and unlocks objects at thresholds of it. It redraws when it is shown and after every
/// change of a score.
class ShowScore : public platform::Behaviour, public ScoreUnlockers {
public:
    enum class WhatToShow { AccumulatedTotal = 0, ScoreOfThisLevel = 1, BestScoreOfALevel = 2 };

    /// Drive only the unlockers, show no text.
    bool dontShowText = false;
    int whatToShowSelected = 0;
    int indexOfScoreselected = 0;
    /// Numeric pattern of the text.
    std::string format = "0";
    /// For a best score: the current level's; otherwise the level at `levelToShowScore` in the
    /// level list.
    bool showScoreOfThisLevel = true;
    int levelToShowScore = 0;

    static void Reflect(platform::Reflection<ShowScore>& r);

    /// Some score changed since the displays last drew: raised by every writer of scores.
    static inline platform::GameWide<bool> refreshScores{false};

    platform::Handle<platform::Text> thisText;

    /// The value shown, as `whatToShowSelected` says.
    float Value() const;
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
};
