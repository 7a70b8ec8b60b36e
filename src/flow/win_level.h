#pragma once

#include <string_view>

#include "flow/score_conditions.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"

class GameOverManager;

/// The goal: the player (or the mount it rides) touching it wins the level, when the score
/// targets are met.
class WinLevel : public platform::Behaviour, public ScoreConditions {
public:
    /// Which contact event reaches the goal.
    PLATFORM_NESTED_ENUM(ActivatorOfAction, OnTriggerEnter2D = 0, OnCollisionEnter2D = 1);

    ActivatorOfAction actionActivator = ActivatorOfAction::OnTriggerEnter2D;
    /// The score targets must be met to win.
    bool needScoreToWin = false;
    /// Shown for a moment when the targets are not met.
    platform::Handle<platform::GameObject> objToActivateIfDontHaveScores;
    /// Seconds the hint stays shown.
    float timeToKeepEnabled = 1.7f;

    static void Reflect(platform::Reflection<WinLevel>& r);

    platform::Handle<GameOverManager> finishLevelController;

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;

    /// Something tagged `tag` touched the goal through `event`.
    void Touched(std::string_view tag, ActivatorOfAction event);
    /// Wins the level, or shows the hint when the score targets are not met.
    void WinTheLevel();
};
