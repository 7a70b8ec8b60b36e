#include <gtest/gtest.h>

#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "input/input_controls.h"
#include "input/input_controls_manager.h"
#include "life/player_life_manager.h"
#include "life/player_life_reductor.h"
#include "mounts/dismount_of_player.h"
#include "mounts/mount_life_manager.h"
#include "mounts/ride_the_mount.h"
#include "persistence/player_stats.h"
#include "platform/core/game_object.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/level_test.h"

namespace {

using HowToRide = RideTheMount::HowToRide;
using Mode = PlayerLifeReductor::ActivatorOfAction;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

/// The controls of these scenes, pressed as an on-screen button presses them.
enum Control { RideControl, DismountControl };

/// A mount standing at x = 3 with its seat zone, a player gliding without gravity, and the
/// level's riding and input controls: the player gets on through the seat's trigger, as the
/// physics world reports it, and the mount carries the rider into hazards by its own motion.
class RidingContactsTest : public testing_support::LevelTest {
protected:
    RidingContactsTest() {
        platform::PhysicsWorld::Install(*engine);
        engine->AddModule(std::make_unique<platform::InputModule>())
            .AddSource(std::make_unique<platform::TimelineInputSource>(platform::InputTimeline()));
        AddInputControls();
        auto& dismount = AddObject("Riding").AddComponent<DismountOfPlayer>();
        dismount.inputToDismount = DismountControl;
        // Long enough that a rider put back on foot inside the seat zone stays off in a test.
        dismount.timeToReactivateMount = 2.0f;

        AddPlayer();
        body = player->GetComponent<platform::Rigidbody2D>();
        body->setGravityScale(0.0f);
        body->setFreezeRotation(true);
        player->AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});

        mount = &AddObject("Horse", "Mount");
        mount->transform().setPosition({3.0f, 0.0f, 0.0f});
        mountBody = &mount->AddComponent<platform::Rigidbody2D>();
        mountBody->setGravityScale(0.0f);
        mountBody->setFreezeRotation(true);
        auto& legs = mount->AddComponent<platform::BoxCollider2D>();
        legs.setSize({1.0f, 0.5f});
        legs.setOffset({0.0f, -1.0f});
        mountLife = &mount->AddComponent<MountLifeManager>();
        mountLife->health = 10.0f;
        mountLife->immunityTime = 0.5f;
        auto& facing = mount->AddComponent<PlayerHorizontalMovement>();
        facing.currentDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
        facing.setEnabled(false);

        seatObject = &platform::GameObject::Create("Seat", &mount->transform());
        seatObject->AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        seat = &seatObject->AddComponent<RideTheMount>();
        seat->inputControlToRide = RideControl;
        mountLife->rideTheMount = seat;
        RunFrames(1);
    }

    void AddInputControls() {
        catalogue.useControlsInUI = true;
        catalogue.inputNames = {"Ride", "Dismount"};
        catalogue.keyCodePC = {0, 0};
        catalogue.keyCodeJoystick = {0, 0};
        catalogue.useJoystickAxis = {false, false};
        catalogue.positiveAxisValue = {false, false};
        catalogue.keyCodeCursorEvent = {0, 0};
        platform::GameObject& reader = AddObject("Input");
        reader.SetActive(false);
        reader.AddComponent<InputControls>().inputControlsManager = &catalogue;
        reader.SetActive(true);
    }

    bool Riding() const { return DismountOfPlayer::currentMount == mount; }

    /// Drives the player at `velocity` for `frames` frames, until it rides.
    void Glide(platform::Vector2 velocity, int frames) {
        for (int i = 0; i < frames && !Riding(); ++i) {
            body->setVelocity(velocity);
            RunFrames(1);
        }
    }
    /// Walks in from the left, level with the seat.
    void WalkIntoTheSeat() {
        player->transform().setPosition({0.0f, 0.0f, 0.0f});
        Glide({6.0f, 0.0f}, 30);
    }
    /// Drops onto the seat from above.
    void DropOntoTheSeat() {
        player->transform().setPosition({3.0f, 3.0f, 0.0f});
        Glide({0.0f, -6.0f}, 30);
    }
    /// Walks in from the left for `frames` frames (25 stop in the seat zone, 60 pass it), stops
    /// and presses the riding control.
    void WalkThenPressRide(int frames) {
        player->transform().setPosition({0.0f, 0.0f, 0.0f});
        Glide({6.0f, 0.0f}, frames);
        body->setVelocity({0.0f, 0.0f});
        Press(RideControl);
    }
    void Press(Control control) {
        InputControls::Press(InputControls::Source::OnScreenButton, control);
        RunFrames(1);
        InputControls::Release(InputControls::Source::OnScreenButton, control);
        RunFrames(1);
    }

    /// A hazard trigger of `width` centred at `x` on the mount's way, hitting once on entering.
    PlayerLifeReductor& AddHazard(float x, float width = 0.5f, Mode mode = Mode::OnTriggerEnter2D) {
        platform::GameObject& hazard = AddObject("Spikes");
        hazard.transform().setPosition({x, -1.0f, 0.0f});
        auto& collider = hazard.AddComponent<platform::BoxCollider2D>();
        collider.setSize({width, 1.0f});
        collider.setIsTrigger(true);
        auto& reductor = hazard.AddComponent<PlayerLifeReductor>();
        reductor.actionActivator = mode;
        reductor.healthToReduce = 1.0f;
        return reductor;
    }
    /// The mount runs right at `speed` for `frames` frames, its rider with it.
    void Run(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            mountBody->setVelocity({speed, 0.0f});
            RunFrames(1);
        }
        mountBody->setVelocity({0.0f, 0.0f});
    }

    InputControlsManager catalogue;
    platform::Rigidbody2D* body = nullptr;
    platform::GameObject* mount = nullptr;
    platform::Rigidbody2D* mountBody = nullptr;
    MountLifeManager* mountLife = nullptr;
    platform::GameObject* seatObject = nullptr;
    RideTheMount* seat = nullptr;
};

// Each way of getting on, met the ways a player meets the seat: walking in level with it,
// dropping onto it from above, pressing the riding control inside its zone or after leaving it.
TEST_F(RidingContactsTest, EachWayOfGettingOnRidesOnlyAsItsModeSays) {
    enum class Way { Walk, Drop, WalkAndPress, WalkThroughThenPress };
    struct Case {
        HowToRide mode;
        Way way;
        bool rides;
    };
    const Case cases[] = {
        {HowToRide::JumpOnTop, Way::Walk, false},
        {HowToRide::JumpOnTop, Way::Drop, true},
        {HowToRide::WhenEnterInTrigger, Way::Walk, true},
        {HowToRide::WhenEnterInTrigger, Way::Drop, true},
        {HowToRide::PressingInput, Way::Walk, false},
        {HowToRide::PressingInput, Way::WalkAndPress, true},
        {HowToRide::PressingInput, Way::WalkThroughThenPress, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", way " << static_cast<int>(c.way));
        seat->howToRide = c.mode;
        switch (c.way) {
        case Way::Walk: WalkIntoTheSeat(); break;
        case Way::Drop: DropOntoTheSeat(); break;
        case Way::WalkAndPress: WalkThenPressRide(25); break;
        case Way::WalkThroughThenPress: WalkThenPressRide(60); break;
        }
        EXPECT_EQ(Riding(), c.rides);
        if (Riding()) {
            Press(DismountControl);
            ASSERT_FALSE(Riding()) << "the dismount control gets the player off";
            DismountOfPlayer::ridingActivated = true;
        }
    }
}

// Getting on a mount that faces the other way turns the seat, and the rider with it.
TEST_F(RidingContactsTest, TheRiderFacesLikeTheMount) {
    seat->howToRide = HowToRide::WhenEnterInTrigger;
    SetState(PlayerStatesEnum::PlayerDirectionIsRight, true);
    SetState(PlayerStatesEnum::PlayerDirectionIsLeft, false);
    WalkIntoTheSeat();
    ASSERT_TRUE(Riding());
    EXPECT_FLOAT_EQ(seatObject->transform().localScale().x, -1.0f) << "the seat is mirrored";
    EXPECT_TRUE(State(PlayerStatesEnum::PlayerDirectionIsLeft));
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerDirectionIsRight));

    Press(DismountControl);
    DismountOfPlayer::ridingActivated = true;
    WalkIntoTheSeat();
    ASSERT_TRUE(Riding());
    EXPECT_FLOAT_EQ(seatObject->transform().localScale().x, -1.0f) << "facing the mount's way already, nothing turns";
}

// Spikes close together hurt the mount once within its immunity; the next after it hurts again;
// a shield stops them all; and the rider is never hurt.
TEST_F(RidingContactsTest, TheRiddenMountIsHurtOncePerImmunityAndNotUnderAShield) {
    struct Case {
        const char* name;
        bool shield;
        float healthLeft;
    };
    for (const Case& c : {Case{"no shield", false, 8.0f}, Case{"shield", true, 10.0f}}) {
        SCOPED_TRACE(c.name);
        seat->howToRide = HowToRide::WhenEnterInTrigger;
        WalkIntoTheSeat();
        ASSERT_TRUE(Riding());
        SetState(PlayerStatesEnum::UsingPowerProtectorShield, c.shield);
        const float startX = mount->transform().position().x;
        for (float at : {1.5f, 2.5f, 8.0f}) AddHazard(startX + at);
        Run(4.0f, 150);
        ASSERT_GT(mount->transform().position().x, startX + 8.5f) << "the mount passed every spike";
        EXPECT_FLOAT_EQ(mountLife->health, c.healthLeft) << "two spikes within the immunity, one after it";
        EXPECT_FLOAT_EQ(PlayerStats::GetHealth(), 3.0f) << "the rider is not hurt";
        SetState(PlayerStatesEnum::UsingPowerProtectorShield, false);
        Press(DismountControl);
        while (platform::GameObject* spikes = platform::GameObject::Find("Spikes")) engine->DestroyImmediate(*spikes);
        mount->transform().setPosition({3.0f, 0.0f, 0.0f});
        mountLife->health = 10.0f;
        RunFrames(60);
        DismountOfPlayer::ridingActivated = true;
    }
}

// A drain on the mount stops once its rider gets off, though the mount stays in the hazard.
TEST_F(RidingContactsTest, AMountsDrainStopsWhenTheRiderGetsOff) {
    seat->howToRide = HowToRide::WhenEnterInTrigger;
    WalkIntoTheSeat();
    ASSERT_TRUE(Riding());
    AddHazard(mount->transform().position().x + 2.0f, 3.0f, Mode::OnTriggerStay2D);
    Run(3.0f, 40);
    RunFrames(30);
    ASSERT_LT(mountLife->health, 10.0f) << "drained while ridden in the hazard";
    Press(DismountControl);
    ASSERT_FALSE(Riding());
    const float left = mountLife->health;
    RunFrames(60);
    EXPECT_FLOAT_EQ(mountLife->health, left);
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsInConstantReductionOfLife));
}

// A life lost while riding puts the player back on foot, whatever the level's end does.
TEST_F(RidingContactsTest, LosingALifeWhileRidingDismounts) {
    seat->howToRide = HowToRide::WhenEnterInTrigger;
    WalkIntoTheSeat();
    ASSERT_TRUE(Riding());
    auto& spikes = AddHazard(mount->transform().position().x + 2.0f);
    spikes.sendDamagesToThePlayer = true;
    spikes.reduceAllHealth = true;
    Run(3.0f, 60);
    EXPECT_EQ(PlayerStats::GetTotalLives(), 2);
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(State(PlayerStatesEnum::PlayerIsRidingAMount));
    EXPECT_EQ(player->transform().parent(), nullptr);
}

} // namespace
