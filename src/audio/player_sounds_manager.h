#pragma once

#include <vector>

#include "audio/conditions_for_sounds_of_player.h"
#include "audio/state_sound_entries.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Plays the player's sounds from its states: entry i plays `audioClip[i]` on `audioSource[i]`
/// once each time all of `conditionsOfStates[i]` come to hold (and, when `useInputControl[i]`,
/// its control goes down), or loops it for as long as they hold.
class PlayerSoundsManager : public platform::Behaviour, public StateSoundEntries {
public:
    std::vector<ConditionsForSoundsOfPlayer> conditionsOfStates;
    std::vector<bool> useInputControl;
    /// Control numbers of the input control catalogue.
    std::vector<int> inputControl;

    static void Reflect(platform::Reflection<PlayerSoundsManager>& r);

    void Start() override { ResetCanPlay(); }
    void Update() override;

private:
    bool Triggered(size_t entry) const;
};
