#include <gtest/gtest.h>

#include "core/player_states.h"
#include "life/player_life_manager.h"
#include "mounts/dismount_of_player.h"
#include "mounts/mount.h"
#include "mounts/mount_life_manager.h"
#include "mounts/ride_the_mount.h"
#include "persistence/player_stats.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/image.h"
#include "support/level_test.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;

class RidingTest : public testing_support::LevelTest {
protected:
    RidingTest() {
        AddPlayer();
        playerCollider = &player->AddComponent<platform::BoxCollider2D>();
        dismount = &AddObject("Riding").AddComponent<DismountOfPlayer>();
        dismount->timeToReactivateMount = 0.5f;
        mount = &AddObject("Horse", "Mount");
        // The seat is a child raised by 0.5, so its world position is (4, 1 + 0.5) = (4, 1.5),
        // where the rider is expected later.
        mount->transform().setPosition({4.0f, 1.0f, 0.0f});
        mountLife = &mount->AddComponent<MountLifeManager>();
        mountLife->health = 10.0f;
        mountLife->initialHealth = 10.0f;
        seatObject = &platform::GameObject::Create("Seat", &mount->transform());
        seatObject->transform().setLocalPosition({0.0f, 0.5f, 0.0f});
        seat = &seatObject->AddComponent<RideTheMount>();
        mountLife->rideTheMount = seat;
        RunFrames(1);
    }

    // Compares with this fixture's own mount, so a ride on another object would not count.
    bool Riding() const { return DismountOfPlayer::currentMount == mount; }

    platform::Collider2D* playerCollider = nullptr;
    DismountOfPlayer* dismount = nullptr;
    platform::GameObject* mount = nullptr;
    MountLifeManager* mountLife = nullptr;
    platform::GameObject* seatObject = nullptr;
    RideTheMount* seat = nullptr;
};

TEST_F(RidingTest, JumpingOnTopMountsOnlyWhenComingDown) {
    // The seat keeps its default riding mode here. A speed of exactly 0 does not mount, while 0.05
    // does and 0.1 no longer does, so the limit lies above 0.05 and at most at 0.1.
    const std::pair<float, bool> cases[] = {{0.1f, false}, {2.0f, false}, {0.0f, false}, {0.05f, true}, {-3.0f, true}};
    for (auto [speed, rides] : cases) {
        SCOPED_TRACE(speed);
        seat->PlayerEntered(speed);
        EXPECT_EQ(Riding(), rides);
        if (Riding()) {
            DismountOfPlayer::DismountPlayer();
            // A dismount blocks mounting for a while and no frames run in this loop, so the flag
            // is set by hand; otherwise the -3 case, which follows a ride, could not mount.
            DismountOfPlayer::ridingActivated = true;
        }
    }
}

// As in a map, where the mount sits under its layer's object: the seat's mount is the nearest
// object above it with the mount's life, not the top one.
TEST_F(RidingTest, AMountUnderAGroupIsTheOneRidden) {
    platform::GameObject& layer = AddObject("Layer");
    mount->transform().SetParent(&layer.transform(), true);
    platform::GameObject& seatUnderALayer = platform::GameObject::Create("Seat", &mount->transform());
    auto& laterSeat = seatUnderALayer.AddComponent<RideTheMount>();
    laterSeat.howToRide = RideTheMount::HowToRide::WhenEnterInTrigger;
    laterSeat.PlayerEntered(0.0f);
    EXPECT_TRUE(Riding());
    EXPECT_FALSE(platform::Log::Contains("nobody rides it"));
}

TEST_F(RidingTest, RidingHandsControlToTheMountAndDismountingGivesItBack) {
    seat->howToRide = RideTheMount::HowToRide::WhenEnterInTrigger;
    // In this mode speed plays no part: 0 mounts, although it does not in the default mode.
    seat->PlayerEntered(0.0f);
    ASSERT_TRUE(Riding());
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerIsRidingAMount));
    EXPECT_EQ(player->transform().parent(), &seatObject->transform());
    EXPECT_FLOAT_EQ(player->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(player->transform().position().y, 1.5f);
    EXPECT_FALSE(player->GetComponent<PlayerLifeManager>()->enabled());
    EXPECT_FALSE(playerCollider->enabled());
    EXPECT_TRUE(player->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(mountLife->enabled());

    DismountOfPlayer::DismountPlayer();
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsRidingAMount));
    EXPECT_EQ(player->transform().parent(), nullptr);
    // Leaving the seat clears the parent but keeps the world height, so the player does not drop
    // to another position.
    EXPECT_FLOAT_EQ(player->transform().position().y, 1.5f);
    EXPECT_TRUE(player->GetComponent<PlayerLifeManager>()->enabled());
    EXPECT_TRUE(playerCollider->enabled());
    EXPECT_FALSE(player->GetComponent<platform::Rigidbody2D>()->isKinematic());
    EXPECT_FALSE(mountLife->enabled());

    seat->PlayerEntered(0.0f);
    EXPECT_FALSE(Riding()) << "mounting is blocked right after a dismount";
    // 40 frames of 0.02 s make 0.8 s, longer than the 0.5 s set in timeToReactivateMount.
    RunFrames(40, 0.02f);
    seat->PlayerEntered(0.0f);
    EXPECT_TRUE(Riding());
}

TEST_F(RidingTest, PressingInputMountsOnlyWhileInTheSeatZone) {
    seat->howToRide = RideTheMount::HowToRide::PressingInput;
    // A falling speed would mount in the default mode; here entering only records the presence,
    // because no input is given.
    seat->PlayerEntered(-1.0f);
    EXPECT_TRUE(seat->isInTrigger);
    EXPECT_FALSE(Riding());
    seat->PlayerLeft();
    EXPECT_FALSE(seat->isInTrigger);
}

TEST_F(RidingTest, MountHealthFillAndDeath) {
    auto& fill = AddObject("Fill").AddComponent<platform::Image>();
    mountLife->useUIForMount = true;
    mountLife->useHealthFilling = true;
    mountLife->healthFiller = &fill;
    mountLife->countHealth0 = true;
    seat->howToRide = RideTheMount::HowToRide::WhenEnterInTrigger;
    seat->PlayerEntered(0.0f);

    // RefreshLife must follow each direct change of health. The fill is health over initialHealth:
    // 4 / 10 = 0.4.
    mountLife->health = 4.0f;
    mountLife->RefreshLife();
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.4f);
    mountLife->health = 0.0f;
    mountLife->RefreshLife();
    EXPECT_TRUE(Riding()) << "health 0 counts as alive";

    // With countHealth0 set, death needs a value below 0. It ends the ride and raises the player's
    // lost-life state, yet the stored lives stay at 3.
    mountLife->health = -1.0f;
    mountLife->RefreshLife();
    EXPECT_FALSE(Riding());
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerLoseOneLive));
    EXPECT_EQ(TarnSavedData::Player::PlayerStats::GetTotalLives(), 3) << "the mount's death costs the player no stored life";
    // The mount and its seat are looked up only after a frame has passed, which gives their
    // removal time to take effect.
    RunFrames(1);
    EXPECT_EQ(platform::GameObject::Find("Horse/Seat"), nullptr);
    EXPECT_EQ(platform::GameObject::Find("Horse"), nullptr);
}

TEST_F(RidingTest, TheRiddenMountReportsItsMotionWithItsOwnBand) {
    auto& motion = mount->AddComponent<Mount>();
    motion.ReportMotion({1.0f, 1.0f});
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsMovingInXAxis)) << "not ridden";
    seat->howToRide = RideTheMount::HowToRide::WhenEnterInTrigger;
    seat->PlayerEntered(0.0f);
    // The band is closed at 0.05 in both directions: 0.04 counts as standing still, while 0.05 and
    // -0.05 count as moving.
    const std::pair<float, bool> cases[] = {{0.04f, false}, {0.05f, true}, {-0.05f, true}, {-0.01f, false}};
    for (auto [vx, moving] : cases) {
        motion.ReportMotion({vx, -1.0f});
        EXPECT_EQ(State(PlayerStatesEnum::PlayerIsMovingInXAxis), moving) << vx;
        EXPECT_TRUE(State(PlayerStatesEnum::PlayerVelocityYNegative));
        EXPECT_FALSE(State(PlayerStatesEnum::PlayerVelocityYPositive));
    }
}

} // namespace
