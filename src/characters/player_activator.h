#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/registry.h"

class Player;

/// Sits on a level's player object, whose children are the roster's character variants, and
/// keeps the one chosen (a fixed character, the one chosen in the shop, or a random one) when
/// the level starts, destroying the others. A level always keeps a player.
class PlayerActivator : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(WhatActivate, SpecificPlayer = 0, SavedPlayer = 1, AleatoryPlayer = 2);

    WhatActivate whatActivate = WhatActivate::SpecificPlayer;
    /// The roster number of the character kept: configured for `SpecificPlayer`, chosen otherwise.
    int playerToActivate = 0;

    static void Reflect(platform::Reflection<PlayerActivator>& r) {
        PLATFORM_FIELD(r, whatActivate);
        PLATFORM_FIELD(r, playerToActivate);
    }

    void Awake() override;

private:
    void ChooseCharacter();
    /// The variants to keep: those of `playerToActivate`, else the default character's, else the first.
    std::vector<Player*> VariantsToKeep(const std::vector<Player*>& variants) const;
};
