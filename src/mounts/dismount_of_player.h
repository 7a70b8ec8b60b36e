#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// The level's riding control: the dismount control, the block on mounting again right after
/// a dismount, and the riding state every riding component shares.
class DismountOfPlayer : public platform::Behaviour {
public:
    /// Control number that makes the player leave the mount.
    int inputToDismount = 0;
    /// Seconds after a dismount before the player can mount again.
    float timeToReactivateMount = 0.0f;

    static void Reflect(platform::Reflection<DismountOfPlayer>& r);

    /// The mount being ridden; empty on foot (and once the mount is destroyed).
    static inline platform::GameWide<platform::Handle<platform::GameObject>> currentMount;
    /// The seat the player sits on.
    static inline platform::GameWide<platform::Handle<platform::GameObject>> playerPositionInMountObj;
    /// The block on mounting again is counting down.
    static inline platform::GameWide<bool> startTimerToReactivate{false};
    /// Mounting is allowed.
    static inline platform::GameWide<bool> ridingActivated{false};

    float timerToReactivateMount = 0.0f;

    /// Ends riding: hands control back to the player and blocks mounting for a while.
    static void DismountPlayer();

    void Start() override;
    void Update() override;
};
