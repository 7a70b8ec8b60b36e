/*
 * Gives health or lives to the player on contact, once per touch for pickups and continuously for
 * healing zones. Both kinds accept only the configured event and a player or mount tag, change
 * PlayerStats or heal through the shared helper, then ask a PlayerLifeManager to refresh. The
 * pickup uses the manager it looked up in Start, while the zone looks for one on the touching
 * object.
 */
#include "life/player_life_increase_on_enter.h"
#include "life/player_life_increase_on_stay.h"

#include "core/tags.h"
#include "life/player_life_manager.h"
#include "life/player_life_reach.h"
#include "persistence/player_stats.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collision2d.h"

using TarnSavedData::Player::PlayerStats;

namespace {

bool IsPlayerOrMount(std::string_view tag) { return tag == tags::player || tag == tags::mount; }

} // namespace

void PlayerLifeIncrease_OnEnter::Start() { playerLife = life::PlayerLifeOf(gameObject()); }

void PlayerLifeIncrease_OnEnter::OnTriggerEnter2D(platform::Collider2D& other) { Touched(ActionActivator::OnTriggerEnter2D, other.tag()); }

void PlayerLifeIncrease_OnEnter::OnCollisionEnter2D(platform::Collision2D& collision) {
    Touched(ActionActivator::OnCollisionEnter2D, collision.tag());
}

void PlayerLifeIncrease_OnEnter::Touched(ActionActivator event, std::string_view otherTag) {
    if (event != actionToIncrease || !IsPlayerOrMount(otherTag)) return;
    // The cast drops the fraction, so 2.9 adds 2 lives and 0.5 adds none.
    if (whatIncrease == WhatIncrease::Lives) PlayerStats::SetTotalLives(PlayerStats::GetTotalLives() + static_cast<int>(howManyIncrease));
    else life::HealBelowFullHealth(howManyIncrease);
    // Without a manager the gain is still stored; just the refresh is skipped.
    if (PlayerLifeManager* manager = playerLife.get()) manager->RefreshLife();
    if (destroyItWhenGetIt) platform::Engine::current().Destroy(gameObject(), delayToDestroy);
}

void PlayerLifeIncrease_OnStay::OnTriggerStay2D(platform::Collider2D& other) {
    Staying(ActionActivator::OnTriggerStay2D, other.gameObject(), other.tag());
}

void PlayerLifeIncrease_OnStay::OnCollisionStay2D(platform::Collision2D& collision) {
    Staying(ActionActivator::OnCollisionStay2D, collision.gameObject(), collision.tag());
}

void PlayerLifeIncrease_OnStay::Staying(ActionActivator event, const platform::GameObject& other, std::string_view otherTag) {
    if (event != actionToIncrease || !IsPlayerOrMount(otherTag)) return;
    // The step time turns howManyIncrease into a rate: 5 with a step of 0.02 seconds offers 0.1
    // health. A false result ends the call before any refresh.
    if (!life::HealBelowFullHealth(howManyIncrease * platform::Time::fixedDeltaTime())) return;
    if (PlayerLifeManager* manager = other.GetComponent<PlayerLifeManager>()) manager->RefreshLife();
}
