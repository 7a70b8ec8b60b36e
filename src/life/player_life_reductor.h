#pragma once

#include <string_view>

#include "core/contact_event.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class MountLifeManager;

/// A hazard: takes health from the player, or from the mount the player rides, when they touch
/// it, once per touch or for as long as the touch lasts.
class PlayerLifeReductor : public platform::Behaviour {
public:
    /// Which contact event hurts; the two Stay modes drain from the touch's start to its end.
    PLATFORM_NESTED_ENUM(ActivatorOfAction,
        OnCollisionEnter2D = 0,
        OnCollisionExit2D = 1,
        OnCollisionStay2D = 2,
        OnTriggerEnter2D = 3,
        OnTriggerExit2D = 4,
        OnTriggerStay2D = 5);

    ActivatorOfAction actionActivator = ActivatorOfAction::OnCollisionEnter2D;
    /// A hit takes all health.
    bool reduceAllHealth = false;
    /// Health taken per hit; per second in the Stay modes.
    float healthToReduce = 0.0f;
    /// Hurt even while a shield power is active.
    bool ignoreShields = false;
    /// Hurt even during the immunity after a hit.
    bool ignoreImmunityTime = false;
    /// Damage meant for the ridden mount goes to the player.
    bool sendDamagesToThePlayer = false;

    static void Reflect(platform::Reflection<PlayerLifeReductor>& r);

    bool startConstantLifeReductionPlayer = false;
    bool startConstantLifeReductionMount = false;
    platform::Handle<MountLifeManager> mountLifeDetected;

    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

    /// `other` (tagged `otherTag`) touched this hazard, or stopped touching it.
    void Touched(ContactEvent event, const platform::GameObject& other, std::string_view otherTag);

    void ReduceFixedHealthToPlayer();
    void ReduceFixedHealthToMount(MountLifeManager& mountLife);

    /// Some hazard is draining the player's or a mount's health right now.
    static bool AnyDrainRunning();

private:
    enum class Target { Nobody, Player, Mount };
    Target WhoIsTouched(const platform::GameObject& other, std::string_view otherTag) const;
    bool IsShieldStopping() const;
    void StartDrain(Target target, const platform::GameObject& other);
    void StopDrain(Target target);
    void StopAllDrains();
    void DrainMount();
};
