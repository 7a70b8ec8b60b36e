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

/// One headless play of the shipped first level with an input script, its trace and the saves
/// it left behind.
struct Play {
    std::vector<json> frames;
    std::string output;
    std::string saves;

    const json& Frame(int n) const { return frames.at(static_cast<size_t>(n - 1)); }
    bool Flag(int n, const char* state) const { return Frame(n)["playerStates"]["flags"][state].get<bool>(); }
    int Lives(int n) const { return Frame(n)["playerStats"]["lives"].get<int>(); }
    double Health(int n) const { return Frame(n)["playerStats"]["health"].get<double>(); }
    /// The first frame whose flag is up, or 0.
    int FirstFrameWith(const char* state) const {
        for (int n = 1; n <= static_cast<int>(frames.size()); ++n)
            if (Flag(n, state)) return n;
        return 0;
    }
};

Play PlayFirstLevel(const std::string& script, int frames) {
    const std::string folder = MakeTempFolder("platformer-win-lose");
    const std::string data = std::string(" --data ") + PLATFORMER_SOURCE_DIR + "/data --save-dir " + folder;
    Play play;
    const auto run = RunPlatformer("--headless" + data + " --scene World1-Level1 --frames " + std::to_string(frames) + " --input " +
                                   FixturePath("input/" + script) + " --trace " + folder + "/trace.jsonl --watch Player");
    play.output = run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(folder + "/trace.jsonl");
    for (std::string line; std::getline(file, line);) play.frames.push_back(json::parse(line));
    play.saves = RunPlatformer("--saves" + data).output;
    return play;
}

TEST(WinningAndLosingTest, WalkingIntoTheSpikesUntilTheLevelIsLost) {
    const Play play = PlayFirstLevel("walk-into-the-spikes.json", 300);
    ASSERT_EQ(play.frames.size(), 300u) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 0 errors"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("the level is lost; the player has 2 lives"), std::string::npos) << play.output;

    EXPECT_EQ(play.Lives(1), 3);
    EXPECT_DOUBLE_EQ(play.Health(1), 3.0);
    const int lost = play.FirstFrameWith("PlayerLoseLevel");
    ASSERT_GT(lost, 0) << "the level was never lost";
    EXPECT_DOUBLE_EQ(play.Health(lost - 1), 1.0) << "two hits of one, then the third takes the life";
    EXPECT_EQ(play.Lives(lost), 2);
    EXPECT_DOUBLE_EQ(play.Health(lost), 3.0) << "a lost life restores full health";
    EXPECT_EQ(play.Lives(300), 2) << "nothing more is lost behind the level-finished view";
    EXPECT_FALSE(play.Flag(300, "PlayerWinLevel"));

    EXPECT_NE(play.saves.find("TotalLives = 2 (Int, lives)"), std::string::npos) << play.saves;
    EXPECT_EQ(play.saves.find("World 1 - Level 1 = 1"), std::string::npos) << play.saves;
}

TEST(WinningAndLosingTest, RidingTheSlimeToTheGoalClearsTheLevelAndOpensTheNext) {
    const Play play = PlayFirstLevel("ride-the-slime-to-the-goal.json", 200);
    ASSERT_EQ(play.frames.size(), 200u) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 0 errors"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("the level is won; the player has 3 lives"), std::string::npos) << play.output;

    const int riding = play.FirstFrameWith("PlayerIsRidingAMount");
    ASSERT_GT(riding, 0) << "never mounted";
    EXPECT_LT(play.Health(riding), 3.0) << "the spikes and the poison hurt on the way; the heart healed in between";
    EXPECT_GT(play.Health(riding), 2.0);
    const int won = play.FirstFrameWith("PlayerWinLevel");
    ASSERT_GT(won, riding) << "the goal was never reached";
    EXPECT_FALSE(play.Flag(won, "PlayerIsRidingAMount")) << "the end of the level dismounts the player";
    const double x = play.Frame(won)["objects"]["Player"]["position"][0].get<double>();
    EXPECT_LT(x, -9.5) << "the rider moved with the slime";
    EXPECT_EQ(play.Lives(200), 3);

    EXPECT_NE(play.saves.find("World 1 - Level 1 = 1 (Int, level cleared)"), std::string::npos) << play.saves;
}

} // namespace
