#include "life/enemy_life_manager.h"

#include <cmath>

#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "mounts/behaviour_switch.h"
#include "platform/core/engine.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::EnemyStatesEnum;

namespace {

/// How long a hit keeps `EnemyLoseHealthPoint` raised, as the player's momentary flags.
constexpr float hitFlagSeconds = 0.1f;

/// What a dying enemy stops doing: walking, flying, shooting and hurting.
constexpr const char* partsStoppedAtDeath[] = {"AIEnemyMovement", "AIFlyingEnemy", "UseWeapon", "PlayerLifeReductor"};

// Keeps the size of the x scale and sets just its sign, so repeating the call with the same
// argument changes nothing.
void SetScaleXSign(platform::Transform& transform, bool negative) {
    platform::Vector3 scale = transform.localScale();
    scale.x = negative ? -std::abs(scale.x) : std::abs(scale.x);
    transform.setLocalScale(scale);
}

} // namespace

void EnemyLifeManager::Reflect(platform::Reflection<EnemyLifeManager>& r) {
    PLATFORM_FIELD(r, health);
    PLATFORM_FIELD(r, showUIOfHealth);
    PLATFORM_FIELD(r, showUIOfHealthSinceStart);
    PLATFORM_FIELD(r, uIHealthContainer);
    PLATFORM_FIELD(r, useHealthFilling);
    PLATFORM_FIELD(r, healthFiller);
    PLATFORM_FIELD(r, showHealthPoints);
    PLATFORM_FIELD(r, showCurrentDivTotal);
    PLATFORM_FIELD(r, healthPointsText);
    PLATFORM_FIELD(r, timeToDestroyObjWhenDie);
}

void EnemyLifeManager::Awake() {
    currentLife = health;
    enemyStates = GetComponent<Enemy>();
    if (enemyStates) enemyMovement = GetComponent<AIEnemyMovement>();
    // Without filling, the parent object of the filler image is switched off, which hides the
    // bar's surroundings along with the bar.
    if (!useHealthFilling && healthFiller) {
        if (platform::Transform* bar = healthFiller->transform().parent()) bar->gameObject().SetActive(false);
    }
    // Must come before the container is hidden below, because ShowHealth switches the container
    // on. An enemy whose health is 0 dies right here.
    RefreshLife();
    if (platform::GameObject* container = uIHealthContainer.get()) {
        uiStartDirectionIsNegative = container->transform().localScale().x < 0.0f;
        if (!showUIOfHealthSinceStart) container->SetActive(false);
    }
}

void EnemyLifeManager::RefreshLife() {
    if (showUIOfHealth) ShowHealth();
    if (currentLife <= 0.0f) Die();
}

void EnemyLifeManager::ShowHealth() {
    if (!showUIOfHealthSinceStart && uIHealthContainer) uIHealthContainer->SetActive(true);
    // A negative value is not drawn; the last shown value stays until Die hides the container.
    if (currentLife < 0.0f) return;
    // Health 4 with currentLife 3 fills 0.75 of the bar; a total of 0 gives an empty bar instead
    // of a division by zero.
    if (useHealthFilling && healthFiller) healthFiller->SetFillAmount(health > 0.0f ? currentLife / health : 0.0f);
    platform::Text* text = healthPointsText.get();
    if (!text) return;
    if (showCurrentDivTotal) text->SetText(platform::ToText(currentLife) + "/" + platform::ToText(health));
    else if (showHealthPoints) text->SetText(platform::ToText(currentLife));
    else text->SetText("");
}

// Can run again when a dying enemy is hit before its object is gone. Hiding the display and
// raising EnemyDie come before the m_dead check because ShowHealth may just have switched the
// container back on; the steps after the check happen once.
void EnemyLifeManager::Die() {
    if (showUIOfHealth && uIHealthContainer) uIHealthContainer->SetActive(false);
    if (enemyStates) enemyStates->SetStateValue(EnemyStatesEnum::EnemyDie, true);
    if (m_dead) return;
    m_dead = true;
    for (const char* part : partsStoppedAtDeath) mounts::SetAllBehavioursEnabled(gameObject(), part, false);
    if (auto* body = GetComponent<platform::Rigidbody2D>()) body->setVelocityX(0.0f);
    platform::Engine::current().Destroy(gameObject(), timeToDestroyObjWhenDie);
}

void EnemyLifeManager::LateUpdate() {
    LowerHitFlag();
    KeepDisplayReadable();
}

void EnemyLifeManager::LowerHitFlag() {
    if (!enemyStates || !enemyStates->GetStateValue(EnemyStatesEnum::EnemyLoseHealthPoint)) return;
    m_timeSinceHit += platform::Time::deltaTime();
    // At 0.04 seconds a frame the sum goes 0.04, 0.08, 0.12, so the flag falls on the third frame.
    // The clock returns to 0 for the next hit.
    if (m_timeSinceHit > hitFlagSeconds) {
        enemyStates->SetStateValue(EnemyStatesEnum::EnemyLoseHealthPoint, false);
        m_timeSinceHit = 0.0f;
    }
}

// Compares the facing flag with the movement's currentDirection: facing the opposite way gives the
// container the reverse of its starting x sign, otherwise the starting sign is restored.
void EnemyLifeManager::KeepDisplayReadable() {
    const AIEnemyMovement* movement = enemyMovement.get();
    platform::GameObject* container = uIHealthContainer.get();
    if (!showUIOfHealth || !movement || !container || !enemyStates) return;
    const bool startedLeft = movement->currentDirection == DirectionsXAxisEnum::Left;
    const bool facesAway = startedLeft ? enemyStates->GetStateValue(EnemyStatesEnum::EnemyDirectionIsRight)
                                       : enemyStates->GetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft);
    if (facesAway) {
        // flip_A and flip_B remember the last applied orientation, which spares a repeated write
        // for an enemy whose currentDirection is Left.
        if (startedLeft && flip_A) return;
        SetScaleXSign(container->transform(), !uiStartDirectionIsNegative);
        flip_A = true;
        flip_B = false;
    } else {
        if (startedLeft && flip_B) return;
        SetScaleXSign(container->transform(), uiStartDirectionIsNegative);
        flip_B = true;
        flip_A = false;
    }
}
