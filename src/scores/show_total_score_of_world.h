#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"
#include "scores/score_unlockers.h"

/// Shows the sum of a score type's best scores over the levels of a world, and unlocks objects
/// at thresholds of it.
class ShowTotalScoreOfWorld : public platform::Behaviour, public ScoreUnlockers {
public:
    int indexOfScoreselected = 0;
    std::string format = "0";
    /// The world's number, from 1.
    int worldToShowTotalScore = 1;

    static void Reflect(platform::Reflection<ShowTotalScoreOfWorld>& r);

    /// A score display redrew since the world totals last did.
    static inline platform::GameWide<bool> refreshScores{false};

    platform::Handle<platform::Text> thisText;

    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
};
