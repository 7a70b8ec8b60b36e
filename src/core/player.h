#pragma once

#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
class Rigidbody2D;
class Transform;
}
class PlayerHorizontalMovement;
class PlayerLifeManager;
class UseWeapon;

/// Makes its object the player for the rest of the game: it rebuilds the player state table
/// when the character is created, publishes process-wide references to the character's weapon
/// user, powers, position and life manager, derives the moving, facing and vertical-speed
/// flags from the character's body every frame, and lowers the momentary flags (lost a health
/// point, a life, all lives; reappeared at a save point) a fixed time after they were raised.
class Player : public platform::Behaviour {
public:
    /// This character's place in the character roster.
    int playerIdentification = 0;

    platform::Handle<platform::Rigidbody2D> thisRigidBody;
    /// May be empty: then the hub never turns the character by its speed.
    platform::Handle<PlayerHorizontalMovement> playerMovement;
    /// How long each momentary flag has been up: lost a life, lost a health point, lost all
    /// lives, reappeared at a save point.
    std::array<float, 4> timerToTurnFalseStates{};

    /// The current player's parts, overwritten by each player object that becomes active and
    /// cleared only by a new game. The powers are found by their type name ("PlayerPowers"); the
    /// weapon user and the life manager, whose folders build on this one, are published by those
    /// folders when `published` fires.
    static inline platform::GameWide<platform::Handle<UseWeapon>> playerWeapon;
    static inline platform::GameWide<platform::Handle<platform::Component>> playerPowers;
    static inline platform::GameWide<platform::Handle<platform::Transform>> playerTransform;
    static inline platform::GameWide<platform::Handle<PlayerLifeManager>> playerLifeManager;

    /// Fires with the player object each time it publishes its parts, for the folders that
    /// build on this one to publish theirs.
    static platform::Event<platform::GameObject&>& published();

    /// The current player's object, or nullptr when there is none (yet, or any more).
    static platform::GameObject* instance();

    static void Reflect(platform::Reflection<Player>& r);

    /// Publishes this object's weapon user, powers and life manager (those it carries) and its
    /// transform as the current player's.
    void SetValuesOfStaticVariables();
    /// Advances the clock of one momentary flag and lowers the flag once its time is up:
    /// 0 lost a life, 1 lost a health point, 2 lost all lives, 5 reappeared at a save point.
    void TurnFalseState(int index);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void DeriveFacing(float horizontalSpeed);
    void DeriveVerticalFlags(float verticalSpeed) const;

    /// A physics step ran since the last `Update`, from `m_xBeforeTheStep` (along the parent).
    bool m_stepped = false;
    float m_xBeforeTheStep = 0.0f;
};
