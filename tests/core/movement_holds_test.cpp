#include <gtest/gtest.h>

#include <string>

#include "core/movement_holds.h"
#include "core/player_horizontal_movement.h"
#include "player_test_support.h"
#include "support/probe.h"

namespace {

using namespace player_testing;
using testing_support::Probe;

constexpr HoldReason allReasons[] = {HoldReason::WeaponStrike, HoldReason::Ladder, HoldReason::WallJump,
                                     HoldReason::Jetpack,      HoldReason::Ride,   HoldReason::LevelEnd};

/// A player who walks right at 5 while Right is held, and owners of holds on its walking.
class MovementHoldsTest : public PlayerTest {
protected:
    MovementHoldsTest() {
        player = &Character([this](GameObject& character) {
            movement = &character.AddComponent<PlayerHorizontalMovement>();
            movement->velocity = 5.0f;
            movement->canMoveToRight = true;
            movement->inputControlToRight = Right;
        });
        RunFrames(1);
    }

    Probe& Owner(const std::string& name) { return GameObject::Create(name).AddComponent<Probe>(); }

    /// Holds Right for a few frames and answers whether the player walked.
    bool Walks() {
        const float x = player->transform().position().x;
        Press(Right);
        RunFrames(5);
        Release(Right);
        RunFrames(1);
        return player->transform().position().x > x + 0.1f;
    }

    GameObject* player = nullptr;
    PlayerHorizontalMovement* movement = nullptr;
};

// Every two owners whose holds can overlap, released in both orders: the walking comes back
// only with the last release, whichever it is.
TEST_F(MovementHoldsTest, TwoHoldsReleasedInEitherOrderLetTheMovementGoOnlyWithTheLast) {
    for (HoldReason first : allReasons) {
        for (HoldReason second : allReasons) {
            if (first == second) continue;
            SCOPED_TRACE(std::string(platform::EnumName(first)) + " then " + std::string(platform::EnumName(second)) + ", released first first");
            Probe& firstOwner = Owner("First");
            Probe& secondOwner = Owner("Second");
            MovementHolds::Take(*movement, firstOwner, first);
            MovementHolds::Take(*movement, secondOwner, second);
            MovementHolds::Release(*movement, firstOwner, first);
            EXPECT_TRUE(MovementHolds::IsHeld(*movement));
            EXPECT_FALSE(Walks());
            MovementHolds::Release(*movement, secondOwner, second);
            EXPECT_FALSE(MovementHolds::IsHeld(*movement));
            EXPECT_TRUE(Walks());
            engine->DestroyImmediate(firstOwner.gameObject());
            engine->DestroyImmediate(secondOwner.gameObject());
        }
    }
}

TEST_F(MovementHoldsTest, AnOwnerReleasesOnlyItsOwnHoldAndTakingTwiceIsOneHold) {
    Probe& weapon = Owner("Weapon");
    Probe& ladder = Owner("Ladder");
    MovementHolds::Take(*movement, weapon, HoldReason::WeaponStrike);
    MovementHolds::Take(*movement, weapon, HoldReason::WeaponStrike);
    MovementHolds::Release(*movement, ladder, HoldReason::WeaponStrike);
    MovementHolds::Release(*movement, weapon, HoldReason::Ladder);
    EXPECT_TRUE(MovementHolds::IsHeld(*movement)) << "neither the wrong owner nor the wrong reason releases it";
    MovementHolds::Release(*movement, weapon, HoldReason::WeaponStrike);
    EXPECT_FALSE(MovementHolds::IsHeld(*movement)) << "two takes are one hold";
}

TEST_F(MovementHoldsTest, AHoldEndsWithItsOwnerDestroyedOrSwitchedOffAndStaysEndedWhenItIsBack) {
    struct Case {
        const char* what;
        void (*end)(Probe&);
        bool canComeBack;
    };
    const Case cases[] = {
        {"destroyed, as with its scene", [](Probe& owner) { platform::Destroy(&owner.gameObject()); }, false},
        {"switched off", [](Probe& owner) { owner.setEnabled(false); }, true},
        {"deactivated", [](Probe& owner) { owner.gameObject().SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe& owner = Owner("Owner");
        Probe& other = Owner("Other");
        MovementHolds::Take(*movement, owner, HoldReason::Ride);
        MovementHolds::Take(*movement, other, HoldReason::LevelEnd);
        c.end(owner);
        RunFrames(1);
        MovementHolds::Release(*movement, other, HoldReason::LevelEnd);
        EXPECT_TRUE(Walks());
        if (c.canComeBack) {
            owner.setEnabled(true);
            owner.gameObject().SetActive(true);
            EXPECT_TRUE(Walks()) << "an owner switched on again holds nothing";
            engine->DestroyImmediate(owner.gameObject());
        }
        engine->DestroyImmediate(other.gameObject());
    }
}

} // namespace
