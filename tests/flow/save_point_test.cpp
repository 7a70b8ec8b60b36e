#include <gtest/gtest.h>

#include "core/movement_holds.h"
#include "core/player.h"
#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "flow/button_to_reappear_player_in_save_point.h"
#include "flow/game_over_manager.h"
#include "flow/save_point.h"
#include "life/player_life_manager.h"
#include "life/player_life_reductor.h"
#include "persistence/player_stats.h"
#include "persistence/save_points.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/level_test.h"
#include "timers/game_time_down.h"
#include "timers/game_time_up_score.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::SavePoints;
using TarnSavedData::Player::PlayerStats;

/// A level along the x axis, without gravity: save points at x 10 and 20 (the second destroys
/// itself when touched), a hazard at x 30 that takes all health, and a continue window. The
/// player is moved by hand from place to place; physics reports what it touches.
class SavePointTest : public testing_support::LevelTest {
protected:
    // Physics has to be part of the engine before frames run, as the save points and the hazard
    // learn of the player through its trigger reports.
    SavePointTest() { platform::PhysicsWorld::Install(*engine); }

    /// The level's objects; `enable` numbers the save points.
    void BuildLevel(bool enable = true) {
        continueWindow = &AddObject("Continue");
        continueWindow->SetActive(false);
        auto& gameOver = AddObject("GameOver");
        gameOver.SetActive(false);
        manager = &gameOver.AddComponent<GameOverManager>();
        manager->enableSavePoints = enable;
        manager->uIConfirmContinue = continueWindow;
        manager->componentsOfPlayerToDisable = {"PlayerHorizontalMovement", "PlayerJump"};
        manager->disableRigidbody2DOfPlayer = true;
        first = &AddSavePoint("Save 1", 10.0f);
        second = &AddSavePoint("Save 2", 20.0f);
        second->destroyGameObjectOnTrigger = true;
        gameOver.SetActive(true);

        auto& hazard = AddObject("Hazard");
        hazard.transform().setPosition({30.0f, 0.0f, 0.0f});
        hazard.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        auto& reductor = hazard.AddComponent<PlayerLifeReductor>();
        reductor.actionActivator = PlayerLifeReductor::ActivatorOfAction::OnTriggerEnter2D;
        reductor.reduceAllHealth = true;

        life = &AddPlayer([](PlayerLifeManager& manager) {
            manager.killPlayerWhenHealth0 = true;
            manager.showContinueIfHealth0 = true;
            manager.immunityTime = 0.0f;
        });
        player->GetComponent<platform::Rigidbody2D>()->setGravityScale(0.0f);
        player->AddComponent<platform::BoxCollider2D>();
        player->transform().setPosition({0.0f, 0.0f, 2.0f});
        playing = &player->AddComponent<PlayerHorizontalMovement>();
        switchedOffByDesign = &player->AddComponent<PlayerJump>();
        switchedOffByDesign->setEnabled(false);
        continueButton = &continueWindow->AddComponent<ButtonToReappearPlayerInSavePoint>();
        RunFrames(1);
    }

    SavePoint& AddSavePoint(const std::string& name, float x) {
        auto& zone = AddObject(name);
        zone.transform().setPosition({x, 0.0f, 0.0f});
        // A trigger reports the touch without blocking the player.
        zone.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        return zone.AddComponent<SavePoint>();
    }

    // Sets the place outright, so zones on the way are not touched: going from 0 to 20 does not
    // pass the save point at 10. The two frames give physics time to report the contact.
    void MovePlayerTo(float x) {
        player->transform().setPosition({x, 0.0f, player->transform().position().z});
        RunFrames(2);
    }

    float PlayerX() const { return player->transform().position().x; }

    GameOverManager* manager = nullptr;
    platform::GameObject* continueWindow = nullptr;
    SavePoint* first = nullptr;
    SavePoint* second = nullptr;
    PlayerLifeManager* life = nullptr;
    PlayerHorizontalMovement* playing = nullptr;
    PlayerJump* switchedOffByDesign = nullptr;
    ButtonToReappearPlayerInSavePoint* continueButton = nullptr;
};

TEST_F(SavePointTest, SavePointsNumberThemselvesInSceneOrderAndTheLastPassedIsStored) {
    BuildLevel();
    EXPECT_EQ(first->savePointNumber, 0);
    EXPECT_EQ(second->savePointNumber, 1);
    EXPECT_EQ(manager->savePoints.size(), 2u);
    EXPECT_FALSE(SavePoints::ExistSavePoint());

    MovePlayerTo(10.0f);
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 0);
    EXPECT_FALSE(first->gameObject().GetComponent<platform::BoxCollider2D>()->enabled()) << "used once";
    MovePlayerTo(20.0f);
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 1);
    // Asked through the manager's list, whose entry reads as empty once the object is gone,
    // because `second` no longer points at a living one.
    EXPECT_FALSE(manager->savePoints[1]) << "the second one destroyed itself";
    MovePlayerTo(10.0f);
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 1) << "the first one's collider is off";
}

// Calls Touched directly with the tag, so no physics is involved: the same touch is ignored until
// the riding state is set.
TEST_F(SavePointTest, AMountCountsOnlyWhileRidden) {
    BuildLevel();
    first->Touched(tags::mount);
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    SetState(PlayerStatesEnum::PlayerIsRidingAMount, true);
    first->Touched(tags::mount);
    EXPECT_TRUE(SavePoints::ExistSavePoint());
}

TEST_F(SavePointTest, LosingALifeAfterASavePointContinuesThereWithTheClockAsItWas) {
    BuildLevel();
    auto& clock = AddObject("Clock").AddComponent<GameTimeDown>();
    clock.timeOfCounter = 60.0f;
    clock.originalTime = 60.0f;
    clock.continueWithLastSavedTime = true;
    SetState(PlayerStatesEnum::PlayerStartedToMove, true);
    clock.eventToStartTimer = PlayerStatesEnum::PlayerStartedToMove;
    RunFrames(60);
    MovePlayerTo(20.0f);
    const float keptTime = SavePoints::GetLastTimeOfSavePoint();
    EXPECT_NEAR(keptTime, 59.0f, 0.1f);
    RunFrames(120);
    MovePlayerTo(30.0f);

    EXPECT_EQ(PlayerStats::GetTotalLives(), 2);
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_FALSE(manager->finishLevel);
    EXPECT_TRUE(MovementHolds::IsHeld(*playing));
    EXPECT_TRUE(player->GetComponent<platform::Rigidbody2D>()->isKinematic());
    RunFrames(1);
    EXPECT_TRUE(continueWindow->activeSelf());

    player->transform().setPosition({PlayerX(), 4.0f, 2.0f});
    continueButton->ReappearPlayerInSavePoint();
    EXPECT_FALSE(continueWindow->activeSelf());
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerReappearInSavePoint));
    EXPECT_FLOAT_EQ(PlayerX(), 20.0f) << "where the save point stood, though it is gone";
    EXPECT_FLOAT_EQ(player->transform().position().y, 0.0f) << "at its height too";
    EXPECT_FLOAT_EQ(player->transform().position().z, 2.0f);
    EXPECT_FALSE(MovementHolds::IsHeld(*playing));
    EXPECT_FALSE(MovementHolds::IsHeld(*switchedOffByDesign));
    EXPECT_FALSE(switchedOffByDesign->enabled()) << "the freeze did not switch it on";
    EXPECT_FALSE(player->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_FLOAT_EQ(clock.timeOfCounter, keptTime);
    RunFrames(60);
    EXPECT_LT(clock.timeOfCounter, keptTime) << "the clock runs again";
}

TEST_F(SavePointTest, TheClocksTakeUpTheirTimeAsTheirFlagsSay) {
    // The clock stands at 5, the count-down's original time is 60 and the stored time is 40, so
    // the result shows which source was taken. With both flags set, the count-down goes back to 60
    // but the count-up takes 40; its restart to 0 happens only without the continue flag. With
    // neither flag, 5 stays.
    const struct {
        bool countDown;
        bool restartTime;
        bool continueWithLastSavedTime;
        float expected;
    } cases[] = {
        {true, false, false, 5.0f},  {true, true, false, 60.0f},  {true, false, true, 40.0f},  {true, true, true, 60.0f},
        {false, false, false, 5.0f}, {false, true, false, 0.0f}, {false, false, true, 40.0f}, {false, true, true, 40.0f},
    };
    BuildLevel();
    // The save point and its time are stored by hand, so the button can be pressed without a loss
    // before it.
    SavePoints::SetSavePoint(0);
    SavePoints::SetCurrentTimeOfSavePoint(40.0f);
    continueWindow->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count down " << c.countDown << ", restart " << c.restartTime << ", continue " << c.continueWithLastSavedTime);
        auto& clockObject = AddObject("Clock");
        // The casts give both branches the common base pointer, as pointers to two different
        // derived classes have no common type of their own.
        LevelClock* clock = c.countDown ? static_cast<LevelClock*>(&clockObject.AddComponent<GameTimeDown>())
                                        : static_cast<LevelClock*>(&clockObject.AddComponent<GameTimeUpScore>());
        if (c.countDown) static_cast<GameTimeDown*>(clock)->originalTime = 60.0f;
        clock->timeOfCounter = 5.0f;
        // Set in each case, to show that a continue lets an ended clock run again whatever the
        // flags say.
        clock->finishTime = true;
        clock->restartTime = c.restartTime;
        clock->continueWithLastSavedTime = c.continueWithLastSavedTime;
        continueButton->ReappearPlayerInSavePoint();
        EXPECT_FLOAT_EQ(clock->timeOfCounter, c.expected);
        EXPECT_FALSE(clock->finishTime);
        // Removed at once, so that the next press meets only the clock of its own case.
        engine->DestroyImmediate(clockObject);
    }
}

// A reason why a loss cannot be continued. "disabled" stores the valid number 0, so only the
// switch stands in the way; 5 lies past a list of two, whose numbers are 0 and 1.
struct PlainLoss {
    const char* what;
    bool enable;
    int storedNumber;  // -1: none stored
};

class WithoutAPlaceToComeBackTo : public SavePointTest, public testing::WithParamInterface<PlainLoss> {};

TEST_P(WithoutAPlaceToComeBackTo, ALossIsAPlainLoss) {
    BuildLevel(GetParam().enable);
    if (GetParam().storedNumber >= 0) SavePoints::SetSavePoint(GetParam().storedNumber);
    // Goes straight from 0 to 30 and touches neither save point, so the stored number remains the
    // one the case asked for.
    MovePlayerTo(30.0f);
    EXPECT_TRUE(manager->finishLevel);
    RunFrames(2);
    EXPECT_FALSE(continueWindow->activeSelf());
    // Pressed although the window never opened: the call itself must leave the player at the
    // hazard and the level lost.
    continueButton->ReappearPlayerInSavePoint();
    EXPECT_FLOAT_EQ(PlayerX(), 30.0f) << "no continue that cannot continue";
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseLevel));
}

INSTANTIATE_TEST_SUITE_P(SavePoints, WithoutAPlaceToComeBackTo,
                         testing::Values(PlainLoss{"disabled", false, 0}, PlainLoss{"noneReached", true, -1}, PlainLoss{"numberPastTheList", true, 5}),
                         [](const testing::TestParamInfo<PlainLoss>& info) { return std::string(info.param.what); });

} // namespace
