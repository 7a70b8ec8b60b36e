#pragma once

#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class GameOverManager;

/// The player character's health and lives: their display, the immunity after a hit, and what
/// happens when a life or all lives are lost. Health and lives are kept in the saved data.
class PlayerLifeManager : public platform::Behaviour {
public:
    /// When a life is lost and lives remain: end the level as lost, forget cleared levels (all,
    /// or of this world), delete this level's save point.
    bool killPlayerWhenHealth0 = false;
    bool deleteAllLevelsClearedWhenHealth0 = false;
    bool deleteAllLevelsClearedOfCurrentWorldWhenHealth0 = false;
    bool deleteSavePointsOfCurrentLevelWhenHealth0 = false;
    /// Running out of health ends the level without taking a life, as a bonus run does.
    bool keepLivesWhenHealth0 = false;
    /// The same when all lives are lost.
    bool killPlayerWhenLives0 = false;
    bool deleteAllLevelsClearedWhenLives0 = false;
    bool deleteAllLevelsClearedOfCurrentWorldWhenLives0 = false;
    bool deleteSavePointsOfCurrentLevelWhenLives0 = false;
    /// Lives of a fresh player, restored after all lives are lost.
    int defaultTotalLives = 0;
    /// Health of a full life.
    float defaultHealth = 0.0f;
    /// Seconds of immunity after a hit.
    float immunityTime = 0.0f;
    /// A lives count of 0 is still a life.
    bool countLive0 = false;
    /// A health of 0 is still alive.
    bool countHealth0 = false;
    bool useHealthFilling = false;
    platform::Handle<platform::Image> healthFillerImage;
    bool useHealthCounter = false;
    platform::Handle<platform::GameObject> healthCounterParent;
    platform::TemplateReference healthIconForLifeCounter;
    /// Start every level with full health.
    bool fillLenghtOfLife = false;
    bool showTotalLives = false;
    platform::Handle<platform::Text> totalLivesText;
    /// Digit pattern of the lives count ("0" a digit always shown, "#" an optional one).
    std::string formatTotalLives;
    bool usePlayerIcon = false;
    platform::Handle<platform::Image> uIOfPlayerIcon;
    platform::SpriteRef playerIcon;

    static void Reflect(platform::Reflection<PlayerLifeManager>& r);

    bool showContinueIfHealth0 = false;
    bool showContinueIfLives0 = false;
    /// Health when the level started: the full length of the fill.
    float initialLife = 0.0f;
    float timerOfImmunity = 0.0f;
    platform::Handle<GameOverManager> finishLevelController;

    void Start() override;
    void Update() override;

    /// Redraws health and lives and applies the rules of losing a life or all lives; called
    /// after every change of health or lives.
    void RefreshLife();
    /// The consequences of "health0" (a life lost, lives remain) or "lives0" (all lives lost).
    void ActivateAction(std::string_view actionFor);

private:
    void ApplyLossRules();
    void DrawHealth() const;
    void DrawHealthIcons(float health) const;
    void DrawLives() const;
    bool AllLivesLost() const;
    void DismountWhenRiding() const;
};
