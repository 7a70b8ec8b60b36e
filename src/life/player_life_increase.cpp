#include "life/player_life_increase_on_enter.h"
#include "life/player_life_increase_on_stay.h"

#include "life/player_life_manager.h"
#include "life/player_life_reach.h"
#include "persistence/player_stats.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

using TarnSavedData::Player::PlayerStats;

namespace {

bool IsPlayerOrMount(std::string_view tag) { return tag == "Player" || tag == "Mount"; }

} // namespace

void PlayerLifeIncrease_OnEnter::Start() { playerLife = life::PlayerLifeOf(gameObject()); }

void PlayerLifeIncrease_OnEnter::Touched(ActionActivator event, std::string_view otherTag) {
    if (event != actionToIncrease || !IsPlayerOrMount(otherTag)) return;
    if (whatIncrease == WhatIncrease::Lives) PlayerStats::SetTotalLives(PlayerStats::GetTotalLives() + static_cast<int>(howManyIncrease));
    else life::HealBelowFullHealth(howManyIncrease);
    if (PlayerLifeManager* manager = playerLife.get()) manager->RefreshLife();
    if (destroyItWhenGetIt) platform::Engine::current().Destroy(gameObject(), delayToDestroy);
}

void PlayerLifeIncrease_OnStay::Staying(ActionActivator event, const platform::GameObject& other, std::string_view otherTag) {
    if (event != actionToIncrease || !IsPlayerOrMount(otherTag)) return;
    if (!life::HealBelowFullHealth(howManyIncrease * platform::Time::fixedDeltaTime())) return;
    if (PlayerLifeManager* manager = other.GetComponent<PlayerLifeManager>()) manager->RefreshLife();
}
