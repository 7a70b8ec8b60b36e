#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using nlohmann::json;
using testing_support::FixturePath;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

/// The player's walking speed and where it stands on the ground in the shipped first level.
constexpr double walkingSpeed = 6.0;
constexpr double standingHeight = 0.74;

/// Plays the shipped first level headless with an input script and reads its trace.
std::vector<json> PlayFirstLevel(const std::string& script, int frames, std::string& output) {
    const std::string trace = MakeTempFolder("platformer-first-level") + "/trace.jsonl";
    const auto run = RunPlatformer(std::string("--headless --data ") + PLATFORMER_SOURCE_DIR + "/data --scene World1-Level1 --frames " +
                                   std::to_string(frames) + " --input " + FixturePath("input/" + script) + " --trace " + trace +
                                   " --watch Player");
    output = run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<json> lines;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
    return lines;
}

class FirstLevelTest : public ::testing::TestWithParam<const char*> {
protected:
    /// Frame `n` (from 1) of the trace.
    const json& Frame(int n) const { return frames.at(static_cast<size_t>(n - 1)); }
    double X(int n) const { return Frame(n)["objects"]["Player"]["position"][0].get<double>(); }
    double Y(int n) const { return Frame(n)["objects"]["Player"]["position"][1].get<double>(); }
    bool Flag(int n, const char* state) const { return Frame(n)["playerStates"]["flags"][state].get<bool>(); }
    /// The first frame from `from` on whose flag reads `value`, or 0.
    int FirstFrameWhere(const char* state, bool value, int from) const {
        for (int n = from; n <= static_cast<int>(frames.size()); ++n)
            if (Flag(n, state) == value) return n;
        return 0;
    }

    std::vector<json> frames;
};

TEST_P(FirstLevelTest, ThePlayerWalksRightJumpsTwiceAndLands) {
    std::string output;
    frames = PlayFirstLevel(GetParam(), 180, output);
    ASSERT_EQ(frames.size(), 180u) << output;
    EXPECT_NE(output.find("0 warnings, 0 errors"), std::string::npos) << output;

    // Every flag of the state table is in the trace, by name.
    const json& flags = Frame(1)["playerStates"]["flags"];
    EXPECT_EQ(flags.size(), 34u);
    for (const char* state : {"PlayerIsGrounded", "IsTheSecondJump", "PlayerIsMovingInXAxis", "PlayerDirectionIsRight", "LevelStart"})
        EXPECT_TRUE(flags.contains(state)) << state;

    // Standing still on the ground before the script starts.
    EXPECT_TRUE(Flag(9, "PlayerIsGrounded"));
    EXPECT_FALSE(Flag(9, "PlayerIsMovingInXAxis"));
    EXPECT_NEAR(X(9), 0.0, 1e-3);
    EXPECT_NEAR(Y(9), standingHeight, 0.02);

    // Walking right at the configured speed, measured over windows of whole physics steps
    // (half a second is 30 frames and 25 steps).
    EXPECT_NEAR((X(50) - X(20)) / 0.5, walkingSpeed, 0.05);
    EXPECT_TRUE(Flag(30, "PlayerIsMovingInXAxis"));
    EXPECT_TRUE(Flag(30, "PlayerDirectionIsRight"));
    EXPECT_TRUE(Flag(39, "PlayerIsGrounded"));

    // The jump at frame 40 leaves the ground and rises; the second one is the air jump.
    const int takeOff = FirstFrameWhere("PlayerIsGrounded", false, 40);
    ASSERT_GT(takeOff, 0);
    EXPECT_LE(takeOff, 45);
    EXPECT_GT(Y(50), standingHeight + 1.0);
    EXPECT_TRUE(Flag(45, "PlayerVelocityYPositive"));
    EXPECT_FALSE(Flag(54, "IsTheSecondJump"));
    EXPECT_TRUE(Flag(55, "IsTheSecondJump"));
    EXPECT_GT(Y(70), Y(55) + 1.0);

    // It falls and lands: grounded again, the air jump given back, at standing height.
    const int landing = FirstFrameWhere("PlayerIsGrounded", true, 56);
    ASSERT_GT(landing, 0) << "never landed";
    EXPECT_TRUE(Flag(landing - 5, "PlayerVelocityYNegative"));
    EXPECT_FALSE(Flag(landing, "IsTheSecondJump"));
    EXPECT_TRUE(Flag(landing - 1, "IsTheSecondJump"));
    EXPECT_NEAR(Y(170), standingHeight, 0.02);
    EXPECT_TRUE(Flag(170, "PlayerIsGrounded"));

    // It kept walking in the air and stopped once the direction was let go.
    EXPECT_NEAR((X(90) - X(60)) / 0.5, walkingSpeed, 0.05);
    EXPECT_NEAR(X(170), X(110), 1e-3);
    EXPECT_FALSE(Flag(170, "PlayerIsMovingInXAxis"));
}

// The player is drawn between its physics steps (50 a second) at the screen's 60 frames a
// second: at full speed it moves on screen in every frame, by even steps.
TEST_P(FirstLevelTest, TheRunningPlayerIsDrawnMovingEvenlyInEveryFrame) {
    std::string output;
    frames = PlayFirstLevel(GetParam(), 60, output);
    ASSERT_EQ(frames.size(), 60u) << output;
    auto drawnX = [&](int n) { return Frame(n)["objects"]["Player"]["drawnPosition"][0].get<double>(); };
    const double expectedStep = walkingSpeed / 60.0;
    for (int n = 21; n <= 60; ++n) EXPECT_NEAR(drawnX(n) - drawnX(n - 1), expectedStep, 0.05 * expectedStep) << "frame " << n;
    // The logic still reads the pose of the last step, which stands still in some frames.
    int framesWithoutAStep = 0;
    for (int n = 21; n <= 60; ++n) framesWithoutAStep += X(n) == X(n - 1);
    EXPECT_GT(framesWithoutAStep, 0);
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndController, FirstLevelTest,
                         ::testing::Values("walk-right-and-double-jump-keyboard.json", "walk-right-and-double-jump-controller.json"));

} // namespace

namespace {

// The shipped level cuts a jump whose key is let go while it rises: a tap jumps far lower
// than a long press.
TEST(FirstLevelJumpTest, ATapJumpsLowerThanALongPress) {
    std::string output;
    const std::vector<json> frames = PlayFirstLevel("tap-then-hold-jump.json", 160, output);
    ASSERT_EQ(frames.size(), 160u) << output;
    auto highest = [&](int from, int to) {
        double top = 0.0;
        for (int n = from; n <= to; ++n) top = std::max(top, frames.at(static_cast<size_t>(n - 1))["objects"]["Player"]["position"][1].get<double>());
        return top - standingHeight;
    };
    const double tap = highest(10, 79);
    const double longPress = highest(80, 160);
    EXPECT_GT(tap, 0.3);
    EXPECT_GT(longPress, 2.0);
    EXPECT_LT(tap, 0.5 * longPress);
}

// Escape pauses, the controller's start button resumes; what the keys do meanwhile does not
// reach the player: letting go of right stops it on resume, left held since the pause does not
// turn it, and the jump pressed in the pause never comes.
TEST(FirstLevelPauseTest, ThePauseHoldsTimeAndTheGameplayInputBack) {
    std::string output;
    const std::vector<json> frames = PlayFirstLevel("pause-while-walking.json", 90, output);
    ASSERT_EQ(frames.size(), 90u) << output;
    auto frame = [&](int n) -> const json& { return frames.at(static_cast<size_t>(n - 1)); };
    auto x = [&](int n) { return frame(n)["objects"]["Player"]["position"][0].get<double>(); };
    auto flag = [&](int n, const char* state) { return frame(n)["playerStates"]["flags"][state].get<bool>(); };

    EXPECT_GT(x(29), x(20));
    for (int n = 31; n <= 50; ++n) {
        EXPECT_EQ(frame(n)["time"], frame(30)["time"]) << "frame " << n;
        EXPECT_EQ(x(n), x(30)) << "frame " << n;
        EXPECT_TRUE(flag(n, "PlayerDirectionIsRight")) << "frame " << n;
    }
    EXPECT_GT(frame(52)["time"].get<double>(), frame(50)["time"].get<double>());
    // Slowing down to a stop, facing right, never leaving the ground.
    EXPECT_EQ(x(90), x(75));
    EXPECT_LT(x(90) - x(50), 0.5);
    for (int n = 51; n <= 90; ++n) {
        EXPECT_TRUE(flag(n, "PlayerDirectionIsRight")) << "frame " << n;
        EXPECT_TRUE(flag(n, "PlayerIsGrounded")) << "frame " << n;
        EXPECT_NEAR(frame(n)["objects"]["Player"]["position"][1].get<double>(), standingHeight, 0.02) << "frame " << n;
    }
}

} // namespace
