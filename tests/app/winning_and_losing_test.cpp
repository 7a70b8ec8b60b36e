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

/// The scripted demo that `scripts/play.sh` plays headless.
const std::string demo = std::string(PLATFORMER_SOURCE_DIR) + "/data/demo/World1-Level1.json";

/// The goal's place in the shipped first level, the slime's height, and how high above what it
/// stands on the player's position is.
constexpr double goalX = 81.0;
constexpr double slimeHeight = 1.3;
constexpr double heightAboveFooting = 0.74;

/// One headless play of the shipped first level with an input script, its trace and the saves
/// it left behind.
struct FirstLevelPlay {
    std::vector<json> frames;
    std::string output;
    std::string saves;

    // Frames count from 1. Frame 0 becomes a huge index after the cast, so at() throws for it, as
    // it does past the last frame.
    const json& Frame(int n) const { return frames.at(static_cast<size_t>(n - 1)); }
    bool Flag(int n, const char* state) const { return Frame(n)["playerStates"]["flags"][state].get<bool>(); }
    int Lives(int n) const { return Frame(n)["playerStats"]["lives"].get<int>(); }
    double Health(int n) const { return Frame(n)["playerStats"]["health"].get<double>(); }
    double X(int n, const char* object) const { return Frame(n)["objects"][object]["position"][0].get<double>(); }
    double Y(int n, const char* object) const { return Frame(n)["objects"][object]["position"][1].get<double>(); }
    /// The first frame whose flag is up, or 0.
    int FirstFrameWith(const char* state) const {
        // 0 is never a frame number, so callers can test the result for "never happened" before
        // they use it.
        for (int n = 1; n <= static_cast<int>(frames.size()); ++n)
            if (Flag(n, state)) return n;
        return 0;
    }
    /// The lowest health over frames `from` to `to`.
    double LowestHealth(int from, int to) const {
        // Both ends count, and the search starts from a real value, so no made-up maximum can come
        // back.
        double lowest = Health(from);
        for (int n = from; n <= to; ++n) lowest = std::min(lowest, Health(n));
        return lowest;
    }
};

/// Plays the level with the input file at `script`, keeping its saves in `folder` (a fresh one
/// when empty, so earlier plays in the same folder carry over).
FirstLevelPlay PlayFirstLevel(const std::string& script, int frames, std::string folder = "") {
    if (folder.empty()) folder = MakeTempFolder("platformer-win-lose");
    const std::string data = std::string(" --data ") + PLATFORMER_SOURCE_DIR + "/data --save-dir " + folder;
    FirstLevelPlay play;
    const auto run = RunPlatformer("--headless" + data + " --scene World1-Level1 --frames " + std::to_string(frames) + " --input " + script +
                                   " --trace " + folder + "/trace.jsonl --watch Player --watch \"Slime Mount\"");
    play.output = run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(folder + "/trace.jsonl");
    for (std::string line; std::getline(file, line);) play.frames.push_back(json::parse(line));
    play.saves = RunPlatformer("--saves" + data).output;
    return play;
}

TEST(WinningAndLosingTest, WalkingIntoTheSpikesUntilTheLevelIsLost) {
    const FirstLevelPlay play = PlayFirstLevel(FixturePath("input/walk-into-the-spikes.json"), 700);
    ASSERT_EQ(play.frames.size(), 700u) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 0 errors"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("the level is lost; the player has 2 lives"), std::string::npos) << play.output;

    EXPECT_EQ(play.Lives(1), 3);
    EXPECT_DOUBLE_EQ(play.Health(1), 3.0);
    const int lost = play.FirstFrameWith("PlayerLoseLevel");
    ASSERT_GT(lost, 0) << "the level was never lost";
    EXPECT_DOUBLE_EQ(play.Health(lost - 1), 1.0) << "two hits of one, then the third takes the life";
    EXPECT_EQ(play.Lives(lost), 2);
    EXPECT_DOUBLE_EQ(play.Health(lost), 3.0) << "a lost life restores full health";
    EXPECT_EQ(play.Lives(700), 2) << "nothing more is lost behind the level-finished view";
    EXPECT_FALSE(play.Flag(700, "PlayerWinLevel"));

    EXPECT_NE(play.saves.find("TotalLives = 2 (Int, lives)"), std::string::npos) << play.saves;
    EXPECT_EQ(play.saves.find("World 1 - Level 1 = 1"), std::string::npos) << play.saves;
}

TEST(WinningAndLosingTest, TheDemoRidesTheSlimeToTheGoalAndClearsTheLevel) {
    const FirstLevelPlay play = PlayFirstLevel(demo, 1000);
    ASSERT_EQ(play.frames.size(), 1000u) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 0 errors"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("the level is won; the player has 3 lives"), std::string::npos) << play.output;

    const int riding = play.FirstFrameWith("PlayerIsRidingAMount");
    ASSERT_GT(riding, 0) << "never mounted";
    EXPECT_DOUBLE_EQ(play.LowestHealth(1, riding), 2.0) << "the spikes hurt on the way";
    EXPECT_DOUBLE_EQ(play.Health(riding), 3.0) << "the heart healed";
    const int won = play.FirstFrameWith("PlayerWinLevel");
    ASSERT_GT(won, riding) << "the goal was never reached";
    EXPECT_DOUBLE_EQ(play.LowestHealth(riding, won), 3.0) << "the spike bed hurts the slime, not its rider";
    EXPECT_FALSE(play.Flag(won, "PlayerIsRidingAMount")) << "the end of the level dismounts the player";
    EXPECT_GT(play.X(won, "Player"), goalX - 2.0) << "the rider moved with the slime to the goal at the right end";
    EXPECT_EQ(play.Lives(1000), 3);
    EXPECT_NEAR(play.Y(1000, "Player") - play.Y(1000, "Slime Mount"), slimeHeight + heightAboveFooting, 0.05)
        << "the player stands on the slime, not in the air where its seat was";

    EXPECT_NE(play.saves.find("World 1 - Level 1 = 1 (Int, level cleared)"), std::string::npos) << play.saves;
}

TEST(WinningAndLosingTest, TheSlimeStaysWhereItIsLeft) {
    const FirstLevelPlay play = PlayFirstLevel(FixturePath("input/get-off-the-slime-while-it-runs.json"), 890);
    ASSERT_EQ(play.frames.size(), 890u) << play.output;
    const int riding = play.FirstFrameWith("PlayerIsRidingAMount");
    ASSERT_GT(riding, 0) << "never mounted";
    const int off = 721;
    ASSERT_TRUE(play.Flag(off - 2, "PlayerIsRidingAMount"));
    ASSERT_FALSE(play.Flag(off, "PlayerIsRidingAMount"));
    EXPECT_GT(play.X(off, "Slime Mount"), play.X(riding, "Slime Mount") + 1.0) << "it was running";
    EXPECT_NEAR(play.X(890, "Slime Mount"), play.X(off, "Slime Mount"), 0.5) << "it stops where the rider got off";
    EXPECT_DOUBLE_EQ(play.X(890, "Slime Mount"), play.X(830, "Slime Mount"));
}

TEST(WinningAndLosingTest, LosingTheLastLifeIsAGameOverThatForgetsTheWorldsClearedLevels) {
    const std::string folder = MakeTempFolder("platformer-game-over");
    ASSERT_NE(PlayFirstLevel(demo, 1000, folder).saves.find("World 1 - Level 1 = 1 (Int, level cleared)"), std::string::npos);
    for (const char* lives : {"2 lives", "1 life"}) {
        const FirstLevelPlay play = PlayFirstLevel(FixturePath("input/walk-into-the-spikes.json"), 700, folder);
        EXPECT_NE(play.output.find(std::string("the level is lost; the player has ") + lives + " and"), std::string::npos) << play.output;
        EXPECT_EQ(play.FirstFrameWith("PlayerLoseAllLives"), 0);
    }
    const FirstLevelPlay last = PlayFirstLevel(FixturePath("input/walk-into-the-spikes.json"), 700, folder);
    EXPECT_GT(last.FirstFrameWith("PlayerLoseAllLives"), 0);
    EXPECT_NE(last.output.find("the level is lost; the player has 3 lives"), std::string::npos) << "a new game's lives" << last.output;
    EXPECT_NE(last.saves.find("World 1 - Level 1 = 0 (Int, level cleared)"), std::string::npos) << last.saves;
}

} // namespace
