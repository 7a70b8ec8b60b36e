#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Image;
class Text;
}
class AIEnemyMovement;
class Enemy;

/// An enemy's health, its optional health bar or text above it, and its death: when health
/// runs out `EnemyDie` is raised and the enemy disappears after a delay. Enemy health lives
/// in memory only.
class EnemyLifeManager : public platform::Behaviour {
public:
    /// Full health.
    float health = 0.0f;
    /// Keep a health display up to date.
    bool showUIOfHealth = false;
    /// Show the display from the start; otherwise from the first refresh after the start.
    bool showUIOfHealthSinceStart = false;
    /// Holds the bar and the text.
    platform::Handle<platform::GameObject> uIHealthContainer;
    bool useHealthFilling = false;
    platform::Handle<platform::Image> healthFiller;
    bool showHealthPoints = false;
    /// Current and total health as text; takes precedence over `showHealthPoints`.
    bool showCurrentDivTotal = false;
    platform::Handle<platform::Text> healthPointsText;
    /// Seconds between the death and the destruction of the enemy's object.
    float timeToDestroyObjWhenDie = 0.0f;

    static void Reflect(platform::Reflection<EnemyLifeManager>& r);

    /// Remaining health; hurt enemies go below 0.
    float currentLife = 0.0f;
    platform::Handle<Enemy> enemyStates;
    platform::Handle<AIEnemyMovement> enemyMovement;
    /// The display's x scale was negative at the start.
    bool uiStartDirectionIsNegative = false;
    /// Which of the two display orientations was applied last.
    bool flip_A = false;
    bool flip_B = false;

    void Awake() override;
    void LateUpdate() override;

    /// Redraws the display and applies death; call after every change of `currentLife`.
    void RefreshLife();
    /// A hit raised `EnemyLoseHealthPoint`: it falls again shortly after the last hit.
    void RestartHitClock() { m_timeSinceHit = 0.0f; }
    bool isDead() const { return m_dead; }

private:
    void ShowHealth();
    void Die();
    void KeepDisplayReadable();
    void LowerHitFlag();

    bool m_dead = false;
    /// Seconds since the last hit raised `EnemyLoseHealthPoint`.
    float m_timeSinceHit = 0.0f;
};
