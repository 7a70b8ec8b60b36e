#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/reflection.h"

class Player;

/// Sits on a level's player object, whose children are the roster's character variants, and
/// keeps the one chosen (a fixed character, the one chosen in the shop, or a random one) when
/// the level starts, destroying the others. A level always keeps a player.
///
/// What the player object carries besides (the level's own components, such as its sounds, its
/// powers or its weapon, and children such as the feet or a hand) is what every character
/// shares: the kept variant receives it, keeping the components of the types it has itself (its
/// look, its hub), and the emptied player object then goes. So one level lists the shared parts
/// once and the variants only what makes each character. It must be the first component of its
/// object, so that no shared part starts on the holder; other objects reach the player through
/// its hub, since references to the holder's own components do not follow them.
class PlayerActivator : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(WhatActivate, SpecificPlayer = 0, SavedPlayer = 1, AleatoryPlayer = 2);

    WhatActivate whatActivate = WhatActivate::SpecificPlayer;
    /// The roster number of the character kept: configured for `SpecificPlayer`, chosen otherwise.
    int playerToActivate = 0;

    static void Reflect(platform::Reflection<PlayerActivator>& r);

    void Awake() override;

private:
    void ChooseCharacter();
    /// The variants to keep: those of `playerToActivate`, else the default character's, else the first.
    std::vector<Player*> VariantsToKeep(const std::vector<Player*>& variants) const;
    /// Moves this object's tag, layer, other components (as copies) and `children` to `variant`.
    void HandOverTheSharedParts(platform::GameObject& variant, const std::vector<platform::Transform*>& children);
};
