#pragma once

#include "platform/core/enum_names.h"

/// The enumerations shared by the whole game. Their values appear in designers' files and
/// saved data, so they are never renumbered.
namespace TarnEnumerations {

/// The flags of the player state table. Power states are not numbered like `PowersEnum`.
PLATFORM_ENUM(PlayerStatesEnum,
    UsingPowerToFly = 0,
    UsingPowerObjectMagnet = 1,
    UsingPowerScoreDuplicator = 2,
    UsingPowerTrapsConverter = 3,
    UsingPowerProtectorShield = 4,
    UsingPowerKillerShield = 5,
    PlayerIsGrounded = 6,
    PlayerIsMovingInXAxis = 7,
    IsTheSecondJump = 8,
    IsUnderWater = 9,
    PlayerWinLevel = 10,
    PlayerStartedToMove = 11,
    PlayerLoseHealthPoint = 12,
    PlayerLoseOneLive = 13,
    PlayerLoseAllLives = 14,
    PlayerDirectionIsLeft = 15,
    PlayerDirectionIsRight = 16,
    PlayerIsInImmunityTime = 17,
    PlayerIsInConstantReductionOfLife = 18,
    PlayerIsCrouchedDown = 19,
    PlayerIsRidingAMount = 20,
    PlayerInLadder = 21,
    PlayerMovesInLadder = 22,
    PlayerVelocityYPositive = 23,
    PlayerVelocityYNegative = 24,
    UsingPowerJetpack = 25,
    /// A pseudo-state without a flag: read per weapon category instead.
    PlayerAttackWithWeapon = 26,
    PlayerMovesInLadderToLeft = 27,
    PlayerMovesInLadderToRight = 28,
    PlayerMovesInLadderToDown = 29,
    PlayerMovesInLadderToUp = 30,
    PlayerLoseLevel = 31,
    PlayerReappearInSavePoint = 32,
    LevelStart = 33,
    /// A pseudo-state without a flag: read per weapon category instead.
    PlayerIsUsingSpecificWeaponCategory = 34,
    PlayerIsInParkourWall = 35);

/// The flags of each enemy's own state table.
PLATFORM_ENUM(EnemyStatesEnum,
    EnemyIsGrounded = 0,
    EnemyIsMoving = 1,
    EnemyLoseHealthPoint = 2,
    EnemyDie = 3,
    EnemyDirectionIsRight = 4,
    EnemyDirectionIsLeft = 5,
    EnemyAttack = 6);

/// The seven timed powers.
PLATFORM_ENUM(PowersEnum,
    FlyingPower = 0,
    ObjectMagnet = 1,
    ScoreDuplicator = 2,
    ProtectorShield = 3,
    TrapsConverter = 4,
    KillerShield = 5,
    Jetpack = 6);

/// A side along the horizontal axis.
PLATFORM_ENUM(DirectionsXAxisEnum,
    Left = 0,
    Right = 1);

/// A yes/no pick where yes comes first: `True` is 0.
PLATFORM_ENUM(BooleanType,
    True = 0,
    False = 1);

} // namespace TarnEnumerations
