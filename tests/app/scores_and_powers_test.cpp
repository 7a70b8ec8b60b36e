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

const std::string shippedDataFolder = std::string(PLATFORMER_SOURCE_DIR) + "/data";

/// One headless play of a shipped level with an input timeline: what it printed, its trace
/// frames and the listing of the saves it left.
struct ScoredPlay {
    std::string output;
    std::vector<json> frames;
    std::string saves;

    // Frames count from 1, so frame 60 is frames[59]. Frame 0 wraps round to a huge index, and
    // at() throws for it as it does past the end.
    double Score(size_t frame, const char* type) const { return frames.at(frame - 1)["scores"][type].get<double>(); }
    const json& Powers(size_t frame) const { return frames.at(frame - 1)["powers"]; }
};

ScoredPlay PlayLevel(const std::string& scene, const std::string& timeline, int frames) {
    const std::string folder = MakeTempFolder("platformer-scores");
    const std::string data = " --data " + shippedDataFolder + " --save-dir " + folder + "/saves";
    ScoredPlay play;
    const auto run = RunPlatformer("--headless" + data + " --scene " + scene + " --frames " + std::to_string(frames) + " --input " + timeline +
                                   " --trace " + folder + "/trace.jsonl");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    play.output = run.output;
    std::ifstream file(folder + "/trace.jsonl");
    for (std::string line; std::getline(file, line);) play.frames.push_back(json::parse(line));
    play.saves = RunPlatformer("--saves" + data).output;
    return play;
}

// The combat level's timeline walks through three coins, jumps through a duplicator orb and
// kills the enemies on its way to the goal.
TEST(ScoresAndPowersTest, CoinsAPowerAndEnemiesScoreOnTheWayToAWonLevelAndTheBestsAreSaved) {
    const ScoredPlay play = PlayLevel("World1-Level3", shippedDataFolder + "/demo/World1-Level3.json", 2000);
    ASSERT_EQ(play.frames.size(), 2000u) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 0 errors"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("the level is won"), std::string::npos) << play.output;
    EXPECT_DOUBLE_EQ(play.Score(60, "Coins"), 3.0) << "the three coins at the start";

    size_t granted = 0;
    for (size_t n = 1; n <= play.frames.size() && !granted; ++n)
        if (play.Powers(n).contains("ScoreDuplicator")) granted = n;
    ASSERT_GT(granted, 0u) << "the duplicator orb was never taken";
    const double start = play.Powers(granted)["ScoreDuplicator"].get<double>();
    EXPECT_NEAR(start, 10.0, 0.05) << "its catalogue duration";
    EXPECT_NEAR(play.Powers(granted + 60)["ScoreDuplicator"].get<double>(), start - 1.0, 0.02) << "a second later";
    EXPECT_FALSE(play.Powers(granted + 610).contains("ScoreDuplicator")) << "over after ten seconds";

    bool doubledKill = false;
    for (size_t n = granted + 1; n < granted + 600; ++n)
        if (play.Score(n + 1, "Coins") - play.Score(n, "Coins") == 20.0) doubledKill = true;
    EXPECT_TRUE(doubledKill) << "the brute's 10 coins count double while the duplicator runs";

    const double coins = play.Score(2000, "Coins");
    EXPECT_GT(coins, 40.0) << "every enemy gave its coins";
    const std::string total = std::to_string(static_cast<int>(coins));
    EXPECT_NE(play.saves.find("Accumulated-0 = " + total + " (Float, accumulated score)"), std::string::npos) << play.saves;
    EXPECT_NE(play.saves.find("BestScoreOfLevel-World 1 - Level 3-0 = " + total + " (Float, best score)"), std::string::npos) << play.saves;
}

TEST(ScoresAndPowersTest, TheSecondLevelsCountDownRunsOutAndCostsALife) {
    const ScoredPlay play = PlayLevel("World1-Level2", FixturePath("input/move-then-wait-for-the-clock.json"), 2900);
    ASSERT_EQ(play.frames.size(), 2900u) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 0 errors"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("the level is lost; the player has 2 lives"), std::string::npos) << play.output;
    EXPECT_DOUBLE_EQ(play.Score(2900, "Time"), 0.0) << "the clock stops at zero";
    EXPECT_GT(play.Score(2600, "Time"), 0.0);
}

} // namespace
