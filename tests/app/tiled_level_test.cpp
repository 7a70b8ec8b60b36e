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
// Added to a surface's top it gives the height to expect: 8.74 on the ground and 11.74 on the
// planks.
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
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(folder + "/settings/game.json") << R"({"firstScene": "Tilted", "scenes": ["Tilted"]})";
    std::ofstream(folder + "/maps/Tilted.tmj")
        << R"({"type": "map", "orientation": "isometric", "width": 2, "height": 2, "tilewidth": 8, "tileheight": 8, "layers": []})";
    // No --scene is given, so the game starts in the firstScene of the settings, the isometric
    // map.
    const auto run = RunPlatformer("--headless --data " + folder + " --save-dir " + folder + "/saves");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("maps/Tilted.tmj: the map's orientation 'isometric' is not supported"), std::string::npos) << run.output;
    // One newline in the whole output means that the error is reported once, with nothing around
    // it.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST(TiledLevelTest, ALevelPlacedFromTheEditorsTemplatesPlaysWithTheLevelsCameraAndRig) {
    // The shipped data with the map "Meadow": the game's tiles, the player, coins, a beetle and
    // the goal placed from the editor's templates, a property and a class of another tool, no
    // camera and no controls.
    const std::string folder = MakeTempFolder("platformer-meadow");
    const std::string data = folder + "/data";
    std::filesystem::copy(std::string(PLATFORMER_SOURCE_DIR) + "/data", data, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::string(PLATFORMER_SOURCE_DIR) + "/tests/fixtures/designer_maps/level/Meadow.tmj", data + "/maps/Meadow.tmj");
    json settings = json::parse(std::ifstream(data + "/settings/game.json"));
    settings["scenes"].push_back("Meadow");
    std::ofstream(data + "/settings/game.json") << settings.dump();
    std::ofstream(folder + "/right.json") << R"({"events": [{"frame": 5, "press": "right"}]})";

    const auto run = RunPlatformer("--headless --data " + data + " --save-dir " + folder + "/saves --scene Meadow --frames 300 --input " + folder +
                                   "/right.json --trace " + folder + "/trace.jsonl --watch Player --watch \"Main Camera\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("2 warnings, 0 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("property 'enemyTint' sets nothing in the game"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("its class 'start' names no template of this game"), std::string::npos) << run.output;

    // The player walks right on the ground, and the camera follows it, inside the map.
    std::vector<json> frames;
    std::ifstream trace(folder + "/trace.jsonl");
    for (std::string line; std::getline(trace, line);) frames.push_back(json::parse(line)["objects"]);
    ASSERT_EQ(frames.size(), 300u);
    const auto x = [&](size_t frame, const char* name) { return frames[frame][name]["position"][0].get<double>(); };
    EXPECT_GT(x(299, "Player"), 20.0);
    EXPECT_NEAR(frames[150]["Player"]["position"][1].get<double>(), 2.0 + heightAboveTheTiles, 0.05) << "on the ground's top";
    EXPECT_GT(x(299, "Main Camera"), x(0, "Main Camera") + 10.0);
    EXPECT_NEAR(x(299, "Main Camera"), x(299, "Player"), 3.0);
}

TEST(TiledLevelTest, AMapWithNoPlayerAndNoRigIsAViewableScene) {
    const std::string folder = MakeTempFolder("platformer-props");
    const auto run = RunPlatformer("--headless --data " + std::string(PLATFORMER_SOURCE_DIR) + "/tests/fixtures/designer_maps --save-dir " + folder +
                                   " --scene Props --frames 5 --screenshot " + folder + "/props.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;

    // World 2's first level with its camera and nothing else to follow: the camera stands where it is placed.
    const std::string data = folder + "/data";
    std::filesystem::copy(std::string(PLATFORMER_SOURCE_DIR) + "/data", data, std::filesystem::copy_options::recursive);
    json map = json::parse(std::ifstream(data + "/maps/World2-Level1.tmj"));
    for (json& layer : map["layers"]) {
        if (!layer.contains("objects")) continue;
        json kept = json::array();
        for (const json& object : layer["objects"])
            if (object["type"] == "MainCamera") kept.push_back(object);
        layer["objects"] = kept;
    }
    std::ofstream(data + "/maps/World2-Level1.tmj") << map.dump();
    const auto camera = RunPlatformer("--headless --data " + data + " --save-dir " + folder + "/saves --scene World2-Level1 --frames 5");
    ASSERT_EQ(camera.exitCode, 0) << camera.output;
    EXPECT_NE(camera.output.find("0 warnings, 0 errors"), std::string::npos) << camera.output;
}

} // namespace
