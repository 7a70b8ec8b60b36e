#include <gtest/gtest.h>

#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "platform/core/log.h"
#include "player_test_support.h"

namespace {

using namespace player_testing;
using How = PlayerHorizontalMovement::HowToChangeDirection;

class PlayerHubTest : public PlayerTest {
protected:
    /// A player with a hub and, unless told otherwise, a movement turned as `how` says.
    GameObject& Hero(How how = How::DependingOnHisVelocity, bool withMovement = true) {
        return Character([&](GameObject& character) {
            if (withMovement) character.AddComponent<PlayerHorizontalMovement>().howToChangeDirection = how;
            hub = &character.AddComponent<Player>();
        });
    }
    /// Runs one frame (of one physics step, by default) with the body moving at `velocity`.
    void FrameAt(Vector2 velocity, float seconds = Time::fixedDeltaTime()) {
        Body(hub->gameObject()).setVelocity(velocity);
        RunFrames(1, seconds);
    }
    float ScaleX() const { return hub->transform().localScale().x; }

    Player* hub = nullptr;
};

TEST_F(PlayerHubTest, ACreatedPlayerRebuildsTheStateTableAndMarksTheLevelStarted) {
    PlayerStates::InicializeStates();
    // Raised before the player exists, to show that creation wipes flags left from earlier play.
    // `LevelStart` is still down right after creation and rises in the first frame.
    SetState(PlayerStatesEnum::PlayerWinLevel, true);
    Hero();
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerWinLevel));
    EXPECT_FALSE(State(PlayerStatesEnum::LevelStart));
    RunFrames(1);
    EXPECT_TRUE(State(PlayerStatesEnum::LevelStart));
}

TEST_F(PlayerHubTest, MovingNeedsAHundredthOfAUnitPerSecond) {
    Hero();
    struct Case {
        float speed;
        bool moving;
    };
    // The limit itself counts as moving, in both directions: 0.01 raises the flag and 0.0099 does
    // not.
    const Case cases[] = {{0.01f, true}, {0.0099f, false}, {-0.01f, true}, {-0.0099f, false}, {0.0f, false}, {3.0f, true}};
    for (const Case& c : cases) {
        FrameAt({c.speed, 0.0f});
        EXPECT_EQ(State(PlayerStatesEnum::PlayerIsMovingInXAxis), c.moving) << c.speed;
    }
}

// At 60 frames a second some frames have no physics step; the moving flag follows the steps, so
// a player pushing against a wall does not flicker between moving and still.
TEST_F(PlayerHubTest, PushingAgainstAWallIsNotMovingInAnyFrame) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition({1.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>().setSize({0.5f, 4.0f});
    Character([&](GameObject& character) {
        auto& movement = character.AddComponent<PlayerHorizontalMovement>();
        movement.velocity = 5.0f;
        movement.canMoveToRight = true;
        movement.inputControlToRight = Right;
        hub = &character.AddComponent<Player>();
    });
    Press(Right);
    RunFrames(30);
    int framesMoving = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        framesMoving += State(PlayerStatesEnum::PlayerIsMovingInXAxis) ? 1 : 0;
    }
    Release(Right);
    EXPECT_EQ(framesMoving, 0);
}

TEST_F(PlayerHubTest, TheHubTurnsTheCharacterBeyondATenthOfAUnitPerSecond) {
    Hero();  // faces left at positive scale
    struct Case {
        float speed;
        float scale;
        bool right;
    };
    // The order matters. Turning needs more than 0.1, so exactly 0.1 leaves the character facing
    // left and 0.1001 turns it. At 0.05 and -0.1 it keeps facing right from the rows before, until
    // -0.1001 turns it back. Slow drift therefore cannot make it flicker.
    const Case cases[] = {{0.1f, 1.0f, false}, {0.1001f, -1.0f, true}, {2.0f, -1.0f, true}, {0.05f, -1.0f, true},
                          {-0.1f, -1.0f, true}, {-0.1001f, 1.0f, false}, {-3.0f, 1.0f, false}};
    for (const Case& c : cases) {
        FrameAt({c.speed, 0.0f});
        EXPECT_EQ(ScaleX(), c.scale) << c.speed;
        EXPECT_EQ(State(PlayerStatesEnum::PlayerDirectionIsRight), c.right) << c.speed;
        EXPECT_EQ(State(PlayerStatesEnum::PlayerDirectionIsLeft), !c.right) << c.speed;
        // The movement keeps its own direction, which must change together with the scale and the
        // flags.
        EXPECT_EQ(hub->GetComponent<PlayerHorizontalMovement>()->currentDirection,
                  c.right ? TarnEnumerations::DirectionsXAxisEnum::Right : TarnEnumerations::DirectionsXAxisEnum::Left);
    }
}

TEST_F(PlayerHubTest, OnlyAMovementTurnedByVelocityLetsTheHubTurnTheCharacter) {
    for (How how : {How::WhenPressTheCorrespondingInputs, How::None}) {
        if (hub) DestroyImmediate(&hub->gameObject());
        Hero(how);
        FrameAt({4.0f, 0.0f});
        FrameAt({-4.0f, 0.0f});
        EXPECT_EQ(ScaleX(), 1.0f) << platform::EnumName(how);
    }
    DestroyImmediate(&hub->gameObject());
    Hero(How::DependingOnHisVelocity, false);
    FrameAt({4.0f, 0.0f});
    EXPECT_EQ(ScaleX(), 1.0f);
    // The moving flag comes from the body's speed, so it rises even without a movement component.
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsMovingInXAxis));
}

TEST_F(PlayerHubTest, VerticalFlagsFollowTheSignOfTheVerticalSpeed) {
    Hero();
    struct Case {
        float speed;
        bool up, down;
    };
    // Unlike the horizontal flags there is no threshold: 0.001 already counts as up. Each zero
    // follows a non-zero speed, so it also shows that the raised flag falls again.
    const Case cases[] = {{2.0f, true, false}, {0.0f, false, false}, {-0.001f, false, true}, {0.001f, true, false}, {0.0f, false, false}};
    for (const Case& c : cases) {
        FrameAt({0.0f, c.speed});
        EXPECT_EQ(State(PlayerStatesEnum::PlayerVelocityYPositive), c.up) << c.speed;
        EXPECT_EQ(State(PlayerStatesEnum::PlayerVelocityYNegative), c.down) << c.speed;
    }
}

TEST_F(PlayerHubTest, WhileRidingTheMountSetsTheMovementFlags) {
    Hero();
    RunFrames(1);
    // Set after a first frame, because creating the player would have wiped it. The speed of 5 on
    // both axes would otherwise raise both flags and turn the character.
    SetState(PlayerStatesEnum::PlayerIsRidingAMount, true);
    FrameAt({5.0f, 5.0f});
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsMovingInXAxis));
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerVelocityYPositive));
    EXPECT_EQ(ScaleX(), 1.0f);
}

TEST_F(PlayerHubTest, MomentaryFlagsFallAfterTheirTimeInTheLatePass) {
    // Frames of 0.04 s: 0.12 s > 0.1 s in frame 3, 0.16 s > 0.15 s in frame 4.
    Hero();
    RunFrames(1);
    const PlayerStatesEnum momentary[] = {PlayerStatesEnum::PlayerLoseOneLive, PlayerStatesEnum::PlayerLoseHealthPoint,
                                          PlayerStatesEnum::PlayerLoseAllLives, PlayerStatesEnum::PlayerReappearInSavePoint};
    for (PlayerStatesEnum state : momentary) SetState(state, true);
    // Rows follow the order of `momentary` and columns are frames. The third row, losing all
    // lives, has the longer time of 0.15 s, so it is still up at 0.12 s when the others have
    // fallen.
    const bool expected[4][4] = {{true, true, false, false}, {true, true, false, false}, {true, true, true, false}, {true, true, false, false}};
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1, 0.04f);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(State(momentary[i]), expected[i][frame]) << platform::EnumName(momentary[i]) << " frame " << frame + 1;
    }
}

TEST_F(PlayerHubTest, AMomentaryFlagRaisedAgainFallsAtTheFirstRaisingsDeadline) {
    Hero();
    SetState(PlayerStatesEnum::PlayerLoseHealthPoint, true);
    RunFrames(2, 0.04f);
    // Raised again at 0.08 s. The next frame reaches 0.12 s from the first raising and the flag
    // falls; a restarted timer would stand at 0.04 s and keep it up.
    SetState(PlayerStatesEnum::PlayerLoseHealthPoint, true);
    RunFrames(1, 0.04f);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseHealthPoint));
}

TEST_F(PlayerHubTest, AFrameLongerThanTheTimeLowersTheFlagInTheFrameThatRaisedIt) {
    Hero();
    SetState(PlayerStatesEnum::PlayerLoseAllLives, true);
    // A single frame of 0.2 s passes the 0.15 s limit, so code that looks at the flag after this
    // frame never sees it raised.
    RunFrames(1, 0.2f);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseAllLives));
}

TEST_F(PlayerHubTest, TheLastActivatedPlayerIsTheCurrentOneUntilAnotherComes) {
    GameObject& first = Hero();
    EXPECT_EQ(Player::instance(), &first);
    EXPECT_EQ(Player::playerTransform.get(), &first.transform());
    GameObject& second = Hero();
    EXPECT_EQ(Player::instance(), &second);
    // Switching the first player off and on makes it current again, so activation decides and not
    // creation.
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(Player::instance(), &first);
    DestroyImmediate(&first);
    // Destroying the current player leaves none, although the second one still exists; callers
    // have to expect null.
    EXPECT_EQ(Player::instance(), nullptr);
}

TEST_F(PlayerHubTest, WithoutABodyItSaysSoOnceAndLeavesTheFlagsAlone) {
    GameObject& character = GameObject::Create("Ghost");
    character.AddComponent<Player>();
    // Several frames run, so an error logged per frame would push the count above one.
    RunFrames(4);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("Player on 'Ghost': the object has no Rigidbody2D"));
    EXPECT_TRUE(State(PlayerStatesEnum::LevelStart));
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsMovingInXAxis));
}

} // namespace
