#include "life/player_life_reductor.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "life/player_life_manager.h"
#include "life/player_life_reach.h"
#include "mounts/dismount_of_player.h"
#include "mounts/mount_life_manager.h"
#include "persistence/player_stats.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collision2d.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

namespace {

/// Won or lost: hazards hurt nobody any more and running drains wait.
bool LevelIsOver() {
    return PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel) || PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel);
}

using Mode = PlayerLifeReductor::ActivatorOfAction;

/// The mode that hurts once on `event`, and the Stay mode that `event` starts or stops.
struct EventModes {
    Mode once;
    Mode stay;
};

// One event can match either field: OverlapEnds stops the drain of a hazard set to
// OnTriggerStay2D, but is the hit itself for one set to OnTriggerExit2D.
EventModes ModesOf(ContactEvent event) {
    switch (event) {
    case ContactEvent::ContactBegins: return {Mode::OnCollisionEnter2D, Mode::OnCollisionStay2D};
    case ContactEvent::ContactEnds: return {Mode::OnCollisionExit2D, Mode::OnCollisionStay2D};
    case ContactEvent::OverlapBegins: return {Mode::OnTriggerEnter2D, Mode::OnTriggerStay2D};
    case ContactEvent::OverlapEnds: return {Mode::OnTriggerExit2D, Mode::OnTriggerStay2D};
    }
    return {Mode::OnTriggerEnter2D, Mode::OnTriggerStay2D};
}

} // namespace

void PlayerLifeReductor::Reflect(platform::Reflection<PlayerLifeReductor>& r) {
    PLATFORM_FIELD(r, actionActivator);
    PLATFORM_FIELD(r, reduceAllHealth);
    PLATFORM_FIELD(r, healthToReduce);
    PLATFORM_FIELD(r, ignoreShields);
    PLATFORM_FIELD(r, ignoreImmunityTime);
    PLATFORM_FIELD(r, sendDamagesToThePlayer);
}

void PlayerLifeReductor::Touched(ContactEvent event, const platform::GameObject& other, std::string_view otherTag) {
    const bool begins = isBeginning(event);
    // An end still stops a drain after the level is over, so no drain outlives its touch.
    if (begins && LevelIsOver()) return;
    // Only beginnings are refused here; an end must get through to stop a drain, and an exit hit
    // meets its own immunity test in the two fixed-hit methods.
    if (begins && PlayerStats::_immunityTimeActivated && !ignoreImmunityTime) return;
    const Target target = WhoIsTouched(other, otherTag);
    // A mount the player has left counts as Nobody when its touch ends, so that drain is stopped
    // by DrainMount instead.
    if (target == Target::Nobody) return;

    const EventModes modes = ModesOf(event);
    if (actionActivator == modes.stay) {
        if (begins) StartDrain(target, other);
        else StopDrain(target);
        return;
    }
    // The level is tested again because an end passes the first test, and an exit hit must not
    // hurt after a win or loss.
    if (actionActivator != modes.once || LevelIsOver()) return;
    // Target::Mount is returned only when WhoIsTouched found a MountLifeManager on this object;
    // the dereference below relies on that check.
    if (target == Target::Player) ReduceFixedHealthToPlayer();
    else ReduceFixedHealthToMount(*other.GetComponent<MountLifeManager>());
}

// The player tag wins first, then a ridden mount that passes its damage on, then a ridden mount
// with enabled life of its own. A mount other than currentMount yields Nobody.
PlayerLifeReductor::Target PlayerLifeReductor::WhoIsTouched(const platform::GameObject& other, std::string_view otherTag) const {
    const bool isRiddenMount = otherTag == tags::mount && DismountOfPlayer::currentMount == &other;
    if (otherTag == tags::player) return Target::Player;
    if (isRiddenMount && sendDamagesToThePlayer && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount)) return Target::Player;
    const MountLifeManager* mountLife = other.GetComponent<MountLifeManager>();
    if (isRiddenMount && mountLife && mountLife->isActiveAndEnabled()) return Target::Mount;
    return Target::Nobody;
}

bool PlayerLifeReductor::IsShieldStopping() const {
    return !ignoreShields &&
           (PlayerStates::IsRaised(PlayerStatesEnum::UsingPowerProtectorShield) || PlayerStates::IsRaised(PlayerStatesEnum::UsingPowerKillerShield));
}

void PlayerLifeReductor::ReduceFixedHealthToPlayer() {
    if (IsShieldStopping()) return;
    if (!PlayerStats::_immunityTimeActivated || ignoreImmunityTime) {
        // Below 0 rather than 0, because with countHealth0 a health of 0 still counts as alive.
        if (reduceAllHealth) PlayerStats::SetHealth(-1.0f, true);
        else PlayerStats::SetHealth(PlayerStats::GetHealth() - healthToReduce);
    }
    // Raised only after the health is taken; set earlier, it would cancel this very hit unless
    // ignoreImmunityTime is on.
    PlayerStats::_immunityTimeActivated = true;
    if (healthToReduce > 0.0f) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseHealthPoint, true);
    if (PlayerLifeManager* playerLife = life::PlayerLifeOf(gameObject())) playerLife->RefreshLife();
}

// The mount's health lives in its own component, but the immunity flag is the one the player uses,
// so a hit on the mount also holds off hits on the player.
void PlayerLifeReductor::ReduceFixedHealthToMount(MountLifeManager& mountLife) {
    if (IsShieldStopping()) return;
    if (!PlayerStats::_immunityTimeActivated || ignoreImmunityTime) mountLife.health = reduceAllHealth ? -1.0f : mountLife.health - healthToReduce;
    PlayerStats::_immunityTimeActivated = true;
    if (healthToReduce > 0.0f) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerLoseHealthPoint, true);
    mountLife.RefreshLife();
}

void PlayerLifeReductor::StartDrain(Target target, const platform::GameObject& other) {
    if (target == Target::Player) {
        startConstantLifeReductionPlayer = true;
    } else {
        startConstantLifeReductionMount = true;
        mountLifeDetected = other.GetComponent<MountLifeManager>();
    }
    if (healthToReduce > 0.0f) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsInConstantReductionOfLife, true);
}

// The flag is cleared before the state is recomputed, or this hazard would count itself as still
// draining. With two overlapping hazards, leaving one keeps the state raised while the other still
// drains.
void PlayerLifeReductor::StopDrain(Target target) {
    if (target == Target::Player) {
        startConstantLifeReductionPlayer = false;
    } else {
        startConstantLifeReductionMount = false;
        mountLifeDetected.reset();
    }
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsInConstantReductionOfLife, AnyDrainRunning());
}

void PlayerLifeReductor::StopAllDrains() {
    if (!startConstantLifeReductionPlayer && !startConstantLifeReductionMount) return;
    startConstantLifeReductionPlayer = false;
    StopDrain(Target::Mount);
}

bool PlayerLifeReductor::AnyDrainRunning() {
    for (const PlayerLifeReductor* hazard : platform::FindObjectsOfType<PlayerLifeReductor>())
        if ((hazard->startConstantLifeReductionPlayer || hazard->startConstantLifeReductionMount) && hazard->healthToReduce > 0.0f) return true;
    return false;
}

void PlayerLifeReductor::OnDisable() { StopAllDrains(); }

void PlayerLifeReductor::OnCollisionEnter2D(platform::Collision2D& collision) {
    Touched(ContactEvent::ContactBegins, collision.gameObject(), collision.tag());
}

void PlayerLifeReductor::OnCollisionExit2D(platform::Collision2D& collision) {
    Touched(ContactEvent::ContactEnds, collision.gameObject(), collision.tag());
}

void PlayerLifeReductor::OnTriggerEnter2D(platform::Collider2D& other) {
    Touched(ContactEvent::OverlapBegins, other.gameObject(), other.tag());
}

void PlayerLifeReductor::OnTriggerExit2D(platform::Collider2D& other) {
    Touched(ContactEvent::OverlapEnds, other.gameObject(), other.tag());
}

void PlayerLifeReductor::Update() {
    if (LevelIsOver()) return;
    // Scaled by frame time: an amount of 2 per second over a 0.02 s frame takes 0.04.
    const float drained = healthToReduce * platform::Time::deltaTime();
    // With both flags set only the player is drained. A running drain neither tests nor starts
    // immunity.
    if (startConstantLifeReductionPlayer) {
        PlayerStats::SetHealth(PlayerStats::GetHealth() - drained);
        if (PlayerLifeManager* playerLife = life::PlayerLifeOf(gameObject())) playerLife->RefreshLife();
    } else if (startConstantLifeReductionMount) {
        DrainMount();
    }
}

void PlayerLifeReductor::DrainMount() {
    MountLifeManager* mountLife = mountLifeDetected.get();
    // A mount that died, was destroyed or is no longer ridden is not drained any further.
    if (!mountLife || mountLife->isDead() || DismountOfPlayer::currentMount != &mountLife->gameObject()) {
        StopDrain(Target::Mount);
        return;
    }
    mountLife->health -= healthToReduce * platform::Time::deltaTime();
    mountLife->RefreshLife();
}
