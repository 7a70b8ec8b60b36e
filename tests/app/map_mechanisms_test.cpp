#include <string>

#include <gtest/gtest.h>

#include "core/player.h"
#include "input/input_controls.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;

/// Controls of the shipped catalogue.
constexpr int left = 0, right = 1, up = 7;

class MapMechanismsTest : public testing_support::ShippedLevelTest {
protected:
    void Open(const std::string& level) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(level));
        RunFrames(2);
    }
    static void PlacePlayer(float x, float y) {
        platform::Transform& player = Player::instance()->transform();
        player.setPosition({x, y, player.position().z});
    }
};

// The crate chute of the third level answers "up" from under the chute drawn, and not from
// beside it.
TEST_F(MapMechanismsTest, TheCrateChuteGivesACrateToAPlayerUnderIt) {
    const struct {
        const char* where;
        float fromTheChute;
        bool givesACrate;
    } cases[] = {{"under it", 0.0f, true}, {"1.8 to its left", -1.8f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Open("World2-Level3");
        const GameObject* chute = GameObject::Find("Actors/Crate Chute/Hopper");
        ASSERT_NE(chute, nullptr);
        PlacePlayer(chute->transform().position().x + c.fromTheChute, 4.74f);
        RunFrames(10);
        ASSERT_EQ(GameObject::Find("Crate"), nullptr);
        InputControls::Press(InputControls::Source::OnScreenButton, up);
        RunFrames(3);
        InputControls::Release(InputControls::Source::OnScreenButton, up);
        RunFrames(3);
        EXPECT_EQ(GameObject::Find("Crate") != nullptr, c.givesACrate);
    }
}

// A mirror gate of the second level lets a player holding its way run through, and swaps the
// directions from the next press: left then goes right.
TEST_F(MapMechanismsTest, AMirrorGateLetsTheRunnerThroughAndSwapsTheDirectionsFromTheNextPress) {
    for (const char* gateName : {"Actors/Mirror Gate", "Actors/Mirror Gate Back"}) {
        SCOPED_TRACE(gateName);
        Open("World2-Level2");
        const GameObject* gate = GameObject::Find(gateName);
        ASSERT_NE(gate, nullptr);
        const float gateX = gate->transform().position().x;
        PlacePlayer(gateX - 1.5f, 4.74f);
        RunFrames(5);
        const auto playerX = [] { return Player::instance()->transform().position().x; };
        InputControls::Press(InputControls::Source::OnScreenButton, right);
        RunFrames(30);
        EXPECT_GT(playerX(), gateX + 1.0f) << "through the gate, holding right";
        InputControls::Release(InputControls::Source::OnScreenButton, right);
        InputControls::Press(InputControls::Source::OnScreenButton, left);
        RunFrames(1);
        const float swappedFrom = playerX();
        RunFrames(6);
        InputControls::Release(InputControls::Source::OnScreenButton, left);
        EXPECT_GT(playerX(), swappedFrom + 0.2f) << "left now goes right";
    }
}

} // namespace
