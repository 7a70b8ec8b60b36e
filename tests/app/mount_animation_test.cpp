/*
 * Plays the first level inside the test with timed key presses and records which animation states
 * the slime's body shows, sorted by whether the player was riding it in that frame. The input
 * module goes in before the scene loads, then the engine is stepped one frame at a time so that no
 * state is missed.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnEnumerations::PlayerStatesEnum;

/// The first level's way to the slime (as its demo walks it), then a jump while riding it.
platform::InputTimeline RideWithAJump() {
    // `right` is pressed at frame 10 and has no release, so the player keeps walking for the whole
    // run. The last press, at 710, is the jump made on the slime's back; it ends at 730, which
    // leaves 120 of the 850 frames for the fall.
    return platform::InputTimeline()
        .Press(10, "right")
        .Press(125, "space").Release(155, "space")
        .Press(235, "space").Release(265, "space")
        .Press(300, "space").Release(324, "space")
        .Press(325, "space").Release(355, "space")
        .Press(495, "space").Release(525, "space")
        .Press(560, "space").Release(584, "space")
        .Press(585, "space").Release(615, "space")
        .Press(710, "space").Release(730, "space");
}

class MountAnimationTest : public testing_support::ShippedLevelTest {};

TEST_F(MountAnimationTest, TheSlimeShowsItsRiderRunningJumpingAndFallingOnlyWhileRidden) {
    engine->AddModule(std::make_unique<platform::InputModule>()).AddSource(std::make_unique<platform::TimelineInputSource>(RideWithAJump()));
    ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level1"));
    platform::Animator* slime = GameObject::Find("Slime Mount/Body")->GetComponent<platform::Animator>();
    ASSERT_NE(slime, nullptr);

    std::map<bool, std::set<std::string>> statesByRiding;
    for (int frame = 0; frame < 850; ++frame) {
        RunFrames(1);
        // The mirror refreshes every 0.075 s: a state change shows within five frames.
        statesByRiding[PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount)].insert(slime->currentStateName());
    }
    const std::set<std::string> onItsOwn{"Idle", "Hop"};
    // Both sets are sorted, as std::includes requires. This is a subset check: any state outside
    // `Idle` and `Hop` fails, but neither of the two has to appear.
    EXPECT_TRUE(std::includes(onItsOwn.begin(), onItsOwn.end(), statesByRiding[false].begin(), statesByRiding[false].end()))
        << "before the ride it idles, and hops when the player comes near";
    // The reverse check: each of these must have appeared during the ride, while further states
    // are allowed.
    for (const char* state : {"Run", "Jump", "Fall"}) EXPECT_TRUE(statesByRiding[true].contains(state)) << state;
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u);
}

} // namespace
