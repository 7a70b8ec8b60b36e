#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"
#include "platform/ui/image.h"
#include "powers/power_states.h"
#include "powers/traps_converter.h"

class PlayerJump;

/// Switches the player's seven powers on and off: flying, the object magnet, the score
/// duplicator, the protector shield, the traps converter, the killer shield and the jetpack.
/// A power switched on raises its player state and applies its effect; with a timer it counts
/// down from its saved duration (shown as a filling image) and switches itself off at zero.
/// Charges of each power are kept in the saved data; a call may spend or add them.
class PlayerPowers : public platform::Behaviour {
public:
    bool showCountdownOfPowerToFly = false;
    platform::Handle<platform::Image> imageCountdownToFly;
    bool showCountdownOfPowerObjectMagnet = false;
    platform::Handle<platform::Image> imageCountdownObjectMagnet;
    bool showCountdownOfPowerScoreDuplicator = false;
    platform::Handle<platform::Image> imageCountdownScoreDuplicator;
    bool showCountdownOfPowerProtectorShield = false;
    platform::Handle<platform::Image> imageCountdownProtectorShield;
    bool showCountdownOfPowerTrapsConverter = false;
    platform::Handle<platform::Image> imageCountdownTrapsConverter;
    bool showCountdownOfPowerKillerShield = false;
    platform::Handle<platform::Image> imageCountdownKillerShield;
    bool showCountdownOfPowerJetpack = false;
    platform::Handle<platform::Image> imageCountdownJetpack;
    /// The jump force of the player's jump, recorded before any power changes it.
    float actualJumpForce = 0.0f;
    float jumpForceToFly = 0.0f;
    /// Units per second at which magnet zones pull objects.
    float velocityToAttract = 20.0f;
    std::vector<std::string> tagsToAttract;
    /// Score type numbers whose pickups count double while the duplicator is on.
    std::vector<int> ScoresToDuplicate;
    /// What each object the traps converter hides is replaced by.
    platform::TemplateReference replacementObject;
    std::vector<std::string> tagOfObjectsToConvert;
    /// Shown around the player while the killer shield runs on a timer.
    platform::Handle<platform::GameObject> killerShieldToActivate;
    bool disableJumpWithJetpack = false;
    int inputControlJetpack = 0;
    float maxVelocityOfJetpack = 0.0f;
    float velocityToReachMaxVel = 0.0f;

    static void Reflect(platform::Reflection<PlayerPowers>& r);

    /// The magnet, the duplicator and the flying countdown are on: read by magnet zones,
    /// score pickups and water. Every new player's powers start with them off.
    static inline platform::GameWide<bool> objectMangetActivated{false};
    static inline platform::GameWide<bool> ScoreDuplicatorActivated{false};
    static inline platform::GameWide<bool> startTimerToDisablePowerToFly{false};

    /// The current player's powers, or nullptr.
    static PlayerPowers* Current();

    /// Switches `power` on (`activatePower`) or off, with or without its countdown; with
    /// `checkAmount`, only when the stock covers `amountToUpdate`; the stock then changes by
    /// `amountToUpdate` unless that would make it negative.
    void CallPower(TarnEnumerations::PowersEnum power, bool activatePower, bool useTimerToDisable, bool checkAmount, int amountToUpdate);
    void Fly(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void ObjectMagnet(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void CoinsDuplicator(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void ProtectorShield(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void TrapsConverter(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void KillerShield(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);
    void Jetpack(bool activate, bool useTimerToDisable, bool checkAmountToActive, int amountToUpdate);

    /// The power's countdown runs.
    bool CountdownRuns(TarnEnumerations::PowersEnum power) const;
    /// Seconds left on the power's countdown (its full duration while none runs).
    float TimeLeft(TarnEnumerations::PowersEnum power) const;

    powers::TrapsConverter trapsConverter;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Records the jump force and fills the timers, once, before the first power is switched.
    void Prepare();
    void SwitchOn(TarnEnumerations::PowersEnum power, bool useTimerToDisable);
    void SwitchOff(TarnEnumerations::PowersEnum power);
    void ApplyEffect(TarnEnumerations::PowersEnum power, bool useTimerToDisable);
    void UndoEffect(TarnEnumerations::PowersEnum power);
    void StartFlying(PlayerJump& jump) const;
    void StopFlying(PlayerJump& jump) const;
    void StartJetpack();
    void StopJetpack();
    void CountDown(TarnEnumerations::PowersEnum power);
    bool& CountdownFlag(TarnEnumerations::PowersEnum power);
    /// The power's countdown image, when it is to be shown.
    platform::Image* CountdownImage(TarnEnumerations::PowersEnum power) const;
    PlayerJump* Jump() const;

    std::array<float, powers::powerCount> m_timers{};
    /// Countdown flags of the powers but flying, whose flag is process-wide.
    std::array<bool, powers::powerCount> m_countdowns{};
    bool m_prepared = false;
};
