#pragma once

#include "flow/score_conditions.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"

class GameOverManager;

/// Wins the level as soon as the scores reach their targets, tested after each refresh of the
/// score displays.
class WinWithScore : public platform::Behaviour, public ScoreConditions {
public:
    static void Reflect(platform::Reflection<WinWithScore>& r);

    /// Raised by the score displays after they refresh: test the targets on the next frame.
    static inline platform::GameWide<bool> verificateIfWin{false};

    platform::Handle<GameOverManager> finishLevelController;

    void Awake() override;
    void Update() override;
};
