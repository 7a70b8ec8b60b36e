#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"

namespace {

using nlohmann::json;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

/// The top of the ground and of the one-way planks in World 2, level 1, and how high above a
/// surface the player's middle is when it stands there.
constexpr double groundTop = 8.0;
constexpr double plankTop = 11.0;
constexpr double heightAboveTheTiles = 0.74;

TEST(TiledLevelTest, TheWorld2LevelDrawnAsAMapIsWonByItsTimeline) {
    const std::string folder = MakeTempFolder("platformer-world2");
    const std::string data = std::string(PLATFORMER_SOURCE_DIR) + "/data";
    const auto run = RunPlatformer("--headless --data " + data + " --save-dir " + folder + " --scene World2-Level1 --frames 1100 --input " +
                                   data + "/demo/World2-Level1.json --trace " + folder + "/trace.jsonl --watch Player --screenshot " +
                                   folder + "/last.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the level is won; the player has 3 lives and 3 health"), std::string::npos) << run.output;

    std::vector<double> heights;
    std::ifstream trace(folder + "/trace.jsonl");
    for (std::string line; std::getline(trace, line);) heights.push_back(json::parse(line)["objects"]["Player"]["position"][1].get<double>());
    ASSERT_EQ(heights.size(), 1100u);
    EXPECT_NEAR(heights.front(), groundTop + heightAboveTheTiles, 0.05) << "it starts on the merged ground";
    // It jumps up through the planks from below and then stands on them for a while.
    int onPlanks = 0;
    for (double height : heights) onPlanks += std::abs(height - (plankTop + heightAboveTheTiles)) < 0.02 ? 1 : 0;
    EXPECT_GT(onPlanks, 30) << "frames standing on the one-way planks";
    EXPECT_NEAR(heights.back(), groundTop + heightAboveTheTiles, 0.05);

    const auto saves = RunPlatformer("--saves --data " + data + " --save-dir " + folder).output;
    EXPECT_NE(saves.find("World 2 - Level 1 = 1"), std::string::npos) << saves;
}

TEST(TiledLevelTest, ABadMapToStartInIsOneLineAndExitCode2) {
    const std::string folder = MakeTempFolder("platformer-bad-map");
    std::filesystem::create_directories(folder + "/settings");
    std::filesystem::create_directories(folder + "/maps");
    std::ofstream(folder + "/settings/game.json") << R"({"firstScene": "Tilted", "scenes": ["Tilted"]})";
    std::ofstream(folder + "/maps/Tilted.tmj")
        << R"({"type": "map", "orientation": "isometric", "width": 2, "height": 2, "tilewidth": 8, "tileheight": 8, "layers": []})";
    const auto run = RunPlatformer("--headless --data " + folder + " --save-dir " + folder + "/saves");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("maps/Tilted.tmj: the map's orientation 'isometric' is not supported"), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

} // namespace
