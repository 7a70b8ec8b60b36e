#include "mounts/mount_life_manager.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "mounts/dismount_of_player.h"
#include "mounts/ride_the_mount.h"
#include "persistence/player_stats.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

void MountLifeManager::Reflect(platform::Reflection<MountLifeManager>& r) {
    PLATFORM_FIELD(r, rideTheMount);
    PLATFORM_FIELD(r, mountUI);
    PLATFORM_FIELD(r, showIconForMount);
    PLATFORM_FIELD(r, mountIcon);
    PLATFORM_FIELD(r, uIOfIcon);
    PLATFORM_FIELD(r, health);
    PLATFORM_FIELD(r, countHealth0);
    PLATFORM_FIELD(r, immunityTime);
    PLATFORM_FIELD(r, useUIForMount);
    PLATFORM_FIELD(r, useHealthFilling);
    PLATFORM_FIELD(r, healthFiller);
    PLATFORM_FIELD(r, timeToDestroyWhenDie);
}

void MountLifeManager::Awake() { initialHealth = health; }

void MountLifeManager::Start() {
    if (gameObject().CompareTag(tags::mount) && DismountOfPlayer::currentMount != &gameObject()) setEnabled(false);
}

void MountLifeManager::OnEnable() {
    if (!useUIForMount) return;
    if (showIconForMount && uIOfIcon) uIOfIcon->sprite = mountIcon;
    if (useHealthFilling) RefreshLife();
}

void MountLifeManager::Update() {
    PlayerStats::AdvanceImmunityTime(timerOfImmunity, immunityTime);
}

void MountLifeManager::RefreshLife() {
    // The zero test prevents a division by zero; 30 left of 120 fills 0.25.
    if (useUIForMount && useHealthFilling && healthFiller && initialHealth != 0.0f) healthFiller->SetFillAmount(health / initialHealth);
    // With countHealth0 the sum stays above 0 until health reaches -1, so 0 and -0.5 both count as
    // alive; without it, 0 kills. m_dead lets the steps below run once.
    if (m_dead || health + (countHealth0 ? 1.0f : 0.0f) > 0.0f) return;
    m_dead = true;
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseOneLive, true);
    // The player is parented to the seat, so the dismount has to come before the two Destroy
    // calls.
    if (DismountOfPlayer::currentMount == &gameObject()) DismountOfPlayer::DismountPlayer();
    platform::Engine::current().Destroy(gameObject(), timeToDestroyWhenDie);
    if (RideTheMount* seat = rideTheMount.get()) platform::Engine::current().Destroy(seat->gameObject());
}
