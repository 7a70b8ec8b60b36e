#include "powers/player_powers.h"

#include "core/movement_holds.h"
#include "core/player.h"
#include "core/player_jump.h"
#include "core/player_states.h"
#include "persistence/power_stats.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "powers/jetpack_power.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnEnumerations::PowersEnum;
using TarnSavedData::Player::PowerStats;

namespace {

// Holds pointers to members, not to objects, so one constant table serves whichever instance
// applies them. CountdownImage indexes the table by the power's value, so a row out of order would
// drive another power's image.
struct CountdownDisplay {
    bool PlayerPowers::*show;
    platform::Handle<platform::Image> PlayerPowers::*image;
};

/// Each power's countdown display, in the powers' order.
constexpr std::array<CountdownDisplay, powers::powerCount> countdownDisplays{{
    {&PlayerPowers::showCountdownOfPowerToFly, &PlayerPowers::imageCountdownToFly},
    {&PlayerPowers::showCountdownOfPowerObjectMagnet, &PlayerPowers::imageCountdownObjectMagnet},
    {&PlayerPowers::showCountdownOfPowerScoreDuplicator, &PlayerPowers::imageCountdownScoreDuplicator},
    {&PlayerPowers::showCountdownOfPowerProtectorShield, &PlayerPowers::imageCountdownProtectorShield},
    {&PlayerPowers::showCountdownOfPowerTrapsConverter, &PlayerPowers::imageCountdownTrapsConverter},
    {&PlayerPowers::showCountdownOfPowerKillerShield, &PlayerPowers::imageCountdownKillerShield},
    {&PlayerPowers::showCountdownOfPowerJetpack, &PlayerPowers::imageCountdownJetpack},
}};

// Guards the array accesses and the dereferenced StateOfPower result: -1 and 7 are refused, 0 and
// 6 pass.
bool NamesAPower(PowersEnum power) { return static_cast<int>(power) >= 0 && static_cast<int>(power) < powers::powerCount; }

// Does no range check; the value must already have passed NamesAPower or come from a loop up to
// powerCount.
size_t Slot(PowersEnum power) { return static_cast<size_t>(power); }

} // namespace

// The jump force in actualJumpForce is left out because Prepare reads it from the jump at run
// time.
void PlayerPowers::Reflect(platform::Reflection<PlayerPowers>& r) {
    PLATFORM_FIELD(r, showCountdownOfPowerToFly);
    PLATFORM_FIELD(r, imageCountdownToFly);
    PLATFORM_FIELD(r, showCountdownOfPowerObjectMagnet);
    PLATFORM_FIELD(r, imageCountdownObjectMagnet);
    PLATFORM_FIELD(r, showCountdownOfPowerScoreDuplicator);
    PLATFORM_FIELD(r, imageCountdownScoreDuplicator);
    PLATFORM_FIELD(r, showCountdownOfPowerProtectorShield);
    PLATFORM_FIELD(r, imageCountdownProtectorShield);
    PLATFORM_FIELD(r, showCountdownOfPowerTrapsConverter);
    PLATFORM_FIELD(r, imageCountdownTrapsConverter);
    PLATFORM_FIELD(r, showCountdownOfPowerKillerShield);
    PLATFORM_FIELD(r, imageCountdownKillerShield);
    PLATFORM_FIELD(r, showCountdownOfPowerJetpack);
    PLATFORM_FIELD(r, imageCountdownJetpack);
    PLATFORM_FIELD(r, jumpForceToFly);
    PLATFORM_FIELD(r, velocityToAttract);
    PLATFORM_FIELD(r, tagsToAttract);
    PLATFORM_FIELD(r, ScoresToDuplicate);
    PLATFORM_FIELD(r, replacementObject);
    PLATFORM_FIELD(r, tagOfObjectsToConvert);
    PLATFORM_FIELD(r, killerShieldToActivate);
    PLATFORM_FIELD(r, disableJumpWithJetpack);
    PLATFORM_FIELD(r, inputControlJetpack);
    PLATFORM_FIELD(r, maxVelocityOfJetpack);
    PLATFORM_FIELD(r, velocityToReachMaxVel);
}

// The cast gives nullptr both for an empty reference and for a component of another type, so
// callers need a single test.
PlayerPowers* PlayerPowers::Current() { return dynamic_cast<PlayerPowers*>(Player::playerPowers.get()); }

// Without this reset a new player would inherit a running flight countdown or an active magnet
// from the one before.
void PlayerPowers::Awake() {
    objectMangetActivated = false;
    ScoreDuplicatorActivated = false;
    startTimerToDisablePowerToFly = false;
}

void PlayerPowers::Start() { Prepare(); }

// Runs from Start or from the first CallPower, whichever comes first. If flying began before the
// record was made, the flying force would be stored as the normal one and StopFlying would restore
// the wrong value.
void PlayerPowers::Prepare() {
    if (m_prepared) return;
    m_prepared = true;
    // SwitchOn never sets a timer, so the first countdown relies on this fill and later ones on
    // the refill in CountDown.
    for (int power = 0; power < powers::powerCount; ++power) m_timers[power] = PowerStats::GetTimeOfPower(static_cast<PowersEnum>(power));
    if (const PlayerJump* jump = Jump()) actualJumpForce = jump->jumpForce;
}

void PlayerPowers::CallPower(PowersEnum power, bool activatePower, bool useTimerToDisable, bool checkAmount, int amountToUpdate) {
    if (!NamesAPower(power)) return;
    Prepare();
    // With 2 charges, an amount of -2 gives 0 and is affordable, while -3 gives -1 and is not.
    const bool affordable = PowerStats::GetQuantityOfPower(power) + amountToUpdate >= 0;
    if (activatePower) {
        // An unaffordable call without the check still switches the power on; the stock then stays
        // as it was.
        if (affordable || !checkAmount) SwitchOn(power, useTimerToDisable);
    } else if (powers::IsUsingPower(power)) {
        // Reached only while the state is raised, so a power that is off is not undone and its
        // stored settings are not written over the jump.
        SwitchOff(power);
    }
    // Applies to switching off as well as on. An amount larger than the stock is dropped whole,
    // not cut down to what is left: 2 charges and -3 leave 2.
    if (affordable && amountToUpdate != 0) PowerStats::AddQuantityOfPower(power, amountToUpdate);
}

void PlayerPowers::Fly(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::FlyingPower, activate, useTimer, checkAmount, amount);
}

void PlayerPowers::ObjectMagnet(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::ObjectMagnet, activate, useTimer, checkAmount, amount);
}

// The coins duplicator of this call is the power that the enumeration names ScoreDuplicator.
void PlayerPowers::CoinsDuplicator(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::ScoreDuplicator, activate, useTimer, checkAmount, amount);
}

void PlayerPowers::ProtectorShield(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::ProtectorShield, activate, useTimer, checkAmount, amount);
}

void PlayerPowers::TrapsConverter(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::TrapsConverter, activate, useTimer, checkAmount, amount);
}

void PlayerPowers::KillerShield(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::KillerShield, activate, useTimer, checkAmount, amount);
}

void PlayerPowers::Jetpack(bool activate, bool useTimer, bool checkAmount, int amount) {
    CallPower(PowersEnum::Jetpack, activate, useTimer, checkAmount, amount);
}

// A power switched on again while its countdown runs keeps the time it has left.
void PlayerPowers::SwitchOn(PowersEnum power, bool useTimerToDisable) {
    // Runs on every switch-on, even when the power is already on, so each effect must bear being
    // applied twice.
    ApplyEffect(power, useTimerToDisable);
    if (useTimerToDisable) {
        CountdownFlag(power) = true;
        // The image is null when its display is turned off or unset; the countdown runs all the
        // same.
        if (platform::Image* image = CountdownImage(power)) image->gameObject().SetActive(true);
    }
    // The dereference holds because CallPower has already refused values that name no power.
    PlayerStates::SetPlayerStateValue(*powers::StateOfPower(power), true);
}

void PlayerPowers::SwitchOff(PowersEnum power) {
    PlayerStates::SetPlayerStateValue(*powers::StateOfPower(power), false);
    UndoEffect(power);
}

void PlayerPowers::ApplyEffect(PowersEnum power, bool useTimerToDisable) {
    switch (power) {
        case PowersEnum::FlyingPower:
            if (PlayerJump* jump = Jump()) StartFlying(*jump);
            break;
        case PowersEnum::ObjectMagnet: objectMangetActivated = true; break;
        case PowersEnum::ScoreDuplicator: ScoreDuplicatorActivated = true; break;
        // This power has no effect of its own here; the raised player state is all it sets.
        case PowersEnum::ProtectorShield: break;
        // Switching on again while converted also picks up tagged objects that have become active
        // since.
        case PowersEnum::TrapsConverter: trapsConverter.Convert(tagOfObjectsToConvert, replacementObject); break;
        case PowersEnum::KillerShield:
            // Without a timer the shield protects through its state only and shows nothing.
            if (!useTimerToDisable) break;
            if (platform::GameObject* shield = killerShieldToActivate.get()) shield->SetActive(true);
            else platform::Log::Error("PlayerPowers on '" + name() + "': killerShieldToActivate is not set; no shield is shown");
            break;
        case PowersEnum::Jetpack: StartJetpack(); break;
    }
}

void PlayerPowers::UndoEffect(PowersEnum power) {
    switch (power) {
        case PowersEnum::FlyingPower:
            if (PlayerJump* jump = Jump()) StopFlying(*jump);
            break;
        case PowersEnum::ObjectMagnet: objectMangetActivated = false; break;
        case PowersEnum::ScoreDuplicator: ScoreDuplicatorActivated = false; break;
        case PowersEnum::ProtectorShield: break;
        case PowersEnum::TrapsConverter: trapsConverter.Restore(); break;
        case PowersEnum::KillerShield:
            // Also runs after an untimed use, when this component did not show the shield; hiding
            // it again changes nothing.
            if (platform::GameObject* shield = killerShieldToActivate.get()) shield->SetActive(false);
            break;
        case PowersEnum::Jetpack: StopJetpack(); break;
    }
}

// Writes fixed settings and saves nothing, so a repeated start cannot overwrite the values
// StopFlying needs.
void PlayerPowers::StartFlying(PlayerJump& jump) const {
    jump.jumpForce = jumpForceToFly;
    jump.activateDoubleJump = false;
    jump.noLimitOfJumps = true;
}

// The force comes from Prepare's record, the two jump flags from the originals that PlayerJump
// itself keeps.
void PlayerPowers::StopFlying(PlayerJump& jump) const {
    jump.jumpForce = actualJumpForce;
    jump.activateDoubleJump = jump.originalActivateDoubleJump;
    jump.noLimitOfJumps = jump.originalNoLimitOfJumps;
}

// A second switch-on configures the thrust that runs rather than adding another.
void PlayerPowers::StartJetpack() {
    JetpackPower* thrust = GetComponent<JetpackPower>();
    if (!thrust) thrust = &gameObject().AddComponent<JetpackPower>();
    thrust->inputControlJetpack.Index = inputControlJetpack;
    thrust->maxVelocityOfJetpack = maxVelocityOfJetpack;
    thrust->velocity = velocityToReachMaxVel;
    if (!disableJumpWithJetpack) return;
    if (PlayerJump* jump = Jump()) MovementHolds::Take(*jump, *this, HoldReason::Jetpack);
}

void PlayerPowers::StopJetpack() {
    if (JetpackPower* thrust = GetComponent<JetpackPower>()) platform::Engine::current().Destroy(*thrust);
    if (PlayerJump* jump = Jump()) MovementHolds::Release(*jump, *this, HoldReason::Jetpack);
}

// Powers count down independently, so several can run in the same frame.
void PlayerPowers::Update() {
    for (int power = 0; power < powers::powerCount; ++power)
        if (CountdownFlag(static_cast<PowersEnum>(power))) CountDown(static_cast<PowersEnum>(power));
}

// Takes one frame off the timer and shows the share that remains: with a duration of 10 and 4
// seconds left, a frame of 0.5 leaves 3.5 and a fill of 0.35. The duration is read anew each
// frame, so a changed one alters the fill and the next refill but not the seconds left.
void PlayerPowers::CountDown(PowersEnum power) {
    float& timer = m_timers[Slot(power)];
    timer -= platform::Time::deltaTime();
    const float duration = PowerStats::GetTimeOfPower(power);
    platform::Image* image = CountdownImage(power);
    // A duration of zero would divide by zero, so the image is shown empty instead.
    if (image) image->SetFillAmount(duration > 0.0f ? timer / duration : 0.0f);
    if (timer > 0.0f) return;
    CountdownFlag(power) = false;
    // Refilled at the end so that the next timed switch-on starts from the full duration.
    timer = duration;
    // The amount of 0 leaves the stock alone, and CallPower does nothing if the power was already
    // switched off.
    CallPower(power, false, false, false, 0);
    if (image) image->gameObject().SetActive(false);
}

// Returns a reference so that SwitchOn and CountDown can write through it. Flying is kept apart
// because its flag is the static one that other code reads.
bool& PlayerPowers::CountdownFlag(PowersEnum power) {
    if (power == PowersEnum::FlyingPower) return startTimerToDisablePowerToFly;
    return m_countdowns[Slot(power)];
}

// Makes the same choice as CountdownFlag, which is not const, and adds the range check that
// outside callers need.
bool PlayerPowers::CountdownRuns(PowersEnum power) const {
    if (!NamesAPower(power)) return false;
    return power == PowersEnum::FlyingPower ? static_cast<bool>(startTimerToDisablePowerToFly) : m_countdowns[Slot(power)];
}

float PlayerPowers::TimeLeft(PowersEnum power) const { return NamesAPower(power) ? m_timers[Slot(power)] : 0.0f; }

// Gives nullptr both when the display is turned off and when its image is unset.
platform::Image* PlayerPowers::CountdownImage(PowersEnum power) const {
    const CountdownDisplay& display = countdownDisplays[Slot(power)];
    return this->*display.show ? (this->*display.image).get() : nullptr;
}

// Looked up on each call, so callers must test the result; a missing jump is logged once, not at
// every switch.
PlayerJump* PlayerPowers::Jump() const {
    PlayerJump* jump = GetComponent<PlayerJump>();
    if (!jump)
        platform::Log::ErrorOnce("PlayerPowers on '" + name() + "': the object has no PlayerJump; flying and the jetpack leave the jump alone");
    return jump;
}
