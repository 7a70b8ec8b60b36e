/*
 * Exercises components that sit on a trigger zone and act on a player inside it, four of them on a
 * key press and the portal on contact alone. The fixture leaves the zone inactive so that a test
 * can add and configure its component first and then switch the zone on. Enter() and Leave() carry
 * the player across the border, and simulated key presses in between show which combinations of
 * place and key have an effect.
 */
#include <gtest/gtest.h>

#include "core/player_test_support.h"
#include "platform/core/engine.h"
#include "scene/instantiate_with_key_on_trigger.h"
#include "scene/move_object_with_key_on_trigger.h"
#include "scene/portal.h"
#include "scene/switch_of_object_with_key_on_trigger.h"
#include "scene/teleport_with_key_on_trigger.h"

namespace {

using namespace player_testing;

/// A player body standing still at (10, 0), away from the zone at the origin; the key is the
/// jump control.
class KeyOperatedTest : public PlayerTest {
protected:
    KeyOperatedTest() {
        zone = &GameObject::Create("Zone");
        zone->SetActive(false);
        auto& box = zone->AddComponent<BoxCollider2D>();
        // The box reaches 1 unit from the origin, so the player's resting place at x = 10 is well
        // outside.
        box.setSize({2.0f, 2.0f});
        box.setIsTrigger(true);
        player = &Character([](GameObject&) {}, {10.0f, 0.0f});
    }

    void Enter() {
        player->transform().setPosition({0.0f, 0.0f, 0.0f});
        // Moving the transform alone reports nothing; the frames give the physics time to notice
        // that the overlap began or, in Leave(), ended.
        RunFrames(2);
    }
    void Leave() {
        player->transform().setPosition({10.0f, 0.0f, 0.0f});
        RunFrames(2);
    }

    static Transform& Point(Vector3 position) {
        GameObject& point = GameObject::Create("Point");
        point.transform().setPosition(position);
        return point.transform();
    }

    GameObject* zone = nullptr;
    GameObject* player = nullptr;
};

TEST_F(KeyOperatedTest, AHeldKeyCopiesAtThePressAndEveryIntervalAndLeavingTheZoneLetsGoOfIt) {
    GameObject& crate = GameObject::Create("Crate");
    // The Portal serves only as a marker by which copies of the crate can be counted.
    crate.AddComponent<Portal>();
    crate.SetActive(false);
    auto& spawner = zone->AddComponent<InstantiateWithKey_OnTrigger>();
    spawner.tagThatActivates = "Player";
    spawner.gameObjectToInstantiate = &crate;
    spawner.positionToInstantiate = &Point({0, 5, 0});
    spawner.inputControl = Jump;
    spawner.instantiateWhilePress = true;
    spawner.timeToReinstantiate = 0.5f;
    zone->SetActive(true);
    // Passing true includes inactive objects, which matters because the template is inactive; the
    // 1 taken off is the template itself.
    const auto copies = [] { return FindObjectsOfType<Portal>(true).size() - 1; };

    Press(Jump);
    RunFrames(1);
    EXPECT_EQ(copies(), 0u) << "outside the zone the key does nothing";
    Release(Jump);
    Enter();
    Press(Jump);
    RunFrames(1);
    EXPECT_EQ(copies(), 1u);
    // 60 frames are one second, so with an interval of 0.5 s two more copies join the one made at
    // the press.
    RunFrames(60);
    EXPECT_EQ(copies(), 3u) << "one at the press and one every half second";
    Leave();
    // The key comes up while the player is outside, so the spawner has to forget the press on
    // leaving. Had it kept it, the 90 frames after the return would bring about three more copies.
    Release(Jump);
    RunFrames(2);
    Enter();
    const size_t before = copies();
    RunFrames(90);
    EXPECT_EQ(copies(), before) << "back in the zone with no key held, nothing comes";
}

TEST_F(KeyOperatedTest, ALeverSwitchesItsDoorOnlyFromInsideItsZone) {
    GameObject& door = GameObject::Create("Door");
    auto& lever = zone->AddComponent<SwitchOfObjectWithKey_OnTrigger>();
    lever.inputControl = Jump;
    lever.objectToSwith = &door;
    lever.canReSwitch = true;
    zone->SetActive(true);
    RunFrames(1);
    Tap(Jump);
    EXPECT_TRUE(door.activeSelf());
    Enter();
    Tap(Jump);
    EXPECT_FALSE(door.activeSelf());
    Tap(Jump);
    EXPECT_TRUE(door.activeSelf());
    // With re-switching off and turnOff set, two taps must both leave the door off; a lever that
    // still toggled would have it on again after the second.
    lever.canReSwitch = false;
    lever.turnOff = true;
    Tap(Jump);
    Tap(Jump);
    EXPECT_FALSE(door.activeSelf());
}

TEST_F(KeyOperatedTest, AMovableObjectAlternatesBetweenItsEndsAndAPressWhileMovingReverses) {
    GameObject& block = GameObject::Create("Block");
    auto& mover = zone->AddComponent<MoveObjectWithKey_OnTrigger>();
    mover.inputControl = Jump;
    mover.objectToMove = &block.transform();
    mover.newPosition = &Point({0, 4, 0});
    mover.velocityToMove = 4.0f;
    mover.canReturnToPos1 = true;
    zone->SetActive(true);
    Enter();
    Tap(Jump);
    // Four units at 4 units per second take 60 frames; 70 leave some slack for arriving.
    RunFrames(70);
    EXPECT_NEAR(block.transform().position().y, 4.0f, 0.05f);
    Tap(Jump);
    // A third of a second covers about 1.33 units, which puts the block near 2.67 on its way back,
    // clearly between its ends.
    RunFrames(20);
    const float halfway = block.transform().position().y;
    EXPECT_LT(halfway, 3.0f);
    Tap(Jump);
    RunFrames(70);
    EXPECT_NEAR(block.transform().position().y, 4.0f, 0.05f) << "reversed back to the far end";
}

TEST_F(KeyOperatedTest, ATeleportWorksOncePerEntry) {
    auto& door = zone->AddComponent<TeleportWithKey_OnTrigger>();
    door.inputControl = Jump;
    door.positionToTeleport = &Point({0, 30, 0});
    zone->SetActive(true);
    Enter();
    Tap(Jump);
    EXPECT_FLOAT_EQ(player->transform().position().y, 30.0f);
    // The player is put back directly, without Leave(), so this still counts as the same entry;
    // the later Leave() and Enter() make a new one.
    player->transform().setPosition({0, 0, 0});
    RunFrames(2);
    Tap(Jump);
    EXPECT_FLOAT_EQ(player->transform().position().y, 0.0f) << "still inside: no second trip";
    Leave();
    Enter();
    Tap(Jump);
    EXPECT_FLOAT_EQ(player->transform().position().y, 30.0f);
}

TEST_F(KeyOperatedTest, APortalMovesListedTagsKeepingTheAxesItIsToldTo) {
    struct Case {
        bool keepX, keepY;
        Vector3 expected;
    };
    // A kept axis retains the player's 0 and a free one takes the target's value, so keeping only
    // x turns the target (20, 6) into (0, 6).
    const Case cases[] = {{false, false, {20, 6, 0}}, {true, false, {0, 6, 0}}, {false, true, {20, 0, 0}}, {true, true, {0, 0, 0}}};
    auto& portal = zone->AddComponent<Portal>();
    portal.positionToReapear = &Point({20, 6, 0});
    portal.tagsThatUsePortal = {"Player"};
    zone->SetActive(true);
    for (const Case& c : cases) {
        portal.keepPositionX = c.keepX;
        portal.keepPositionY = c.keepY;
        // Going out first makes the next move into the zone a fresh contact, whatever place the
        // previous case left the player in.
        Leave();
        player->transform().setPosition({0, 0, 0});
        RunFrames(1);
        EXPECT_EQ(player->transform().position(), c.expected) << c.keepX << c.keepY;
    }
    player->tag = "Untagged";
    Leave();
    Enter();
    EXPECT_EQ(player->transform().position(), (Vector3{0, 0, 0})) << "an unlisted tag stays";
}

} // namespace
