#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scenes/scene_manager.h"
#include "scene/level_generator.h"
#include "support/run_executable.h"
#include "support/shipped_level_test.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using platform::GameObject;

/// The bonus level's pieces are 12 units long, placed 18 units ahead of the player and removed
/// 48 units behind it; the largest (a row of coins) is 13 objects.
constexpr size_t piecesAtMost = (18 + 48) / 12 + 2;
// In whole numbers 66 / 12 is 5, plus 2 makes 7 pieces, so the road may add at most 7 * 13 = 91
// objects.
constexpr size_t objectsOfAPieceAtMost = 13;

TEST(BonusLevelTest, ItsTimelineRunsFortyPiecesOfTheEndlessRoadAndThenFallsIntoAGap) {
    const testing_support::TempFolder folder;
    const std::string data = testing_support::ShippedDataFolder().string();
    const std::string trace = (folder / "trace.jsonl").string();
    const auto run = testing_support::RunPlatformer("--headless --data " + data + " --save-dir " + (folder / "saves").string() +
                                                    " --scene World1-Bonus --frames 7200 --input " + data +
                                                    "/demo/World1-Bonus.json --trace " + trace + " --watch Player");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the level is lost; the player has 3 lives"), std::string::npos) << "a run ends without costing a life\n" << run.output;

    double farthest = 0.0;
    double farthestUnhurt = 0.0;
    double lowest = 0.0;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const json frame = json::parse(line);
        const json& position = frame["objects"]["Player"]["position"];
        farthest = std::max(farthest, position[0].get<double>());
        lowest = std::min(lowest, position[1].get<double>());
        if (frame["playerStats"]["health"].get<double>() == 3.0 && frame["playerStats"]["lives"].get<int>() == 3)
            farthestUnhurt = farthest;
    }
    EXPECT_GT(farthestUnhurt, 20.0 + 40 * 12.0) << "forty pieces cleared without a scratch";
    EXPECT_LT(lowest, -8.0) << "the run ends in a gap";

    const auto saves = testing_support::RunPlatformer("--saves --data " + data + " --save-dir " + (folder / "saves").string()).output;
    EXPECT_NE(saves.find("World 3 - Level 1"), std::string::npos) << "the best coins and time of the run are kept\n" << saves;
}

// Only the flat pieces, and right held for 800 seconds: the road's seams, nearly 400 of them, never stop
// the runner, who covers every second what a second of running on flat ground covers.
TEST(BonusLevelTest, RunningOverFourHundredJoinsOfTheRoadNeverCatchesOnASeam) {
    const testing_support::TempFolder folder;
    const auto data = folder / "data";
    std::filesystem::copy(testing_support::ShippedDataFolder(), data, std::filesystem::copy_options::recursive);
    json scene = json::parse(std::ifstream(data / "scenes/World1-Bonus.json"));
    for (json& object : scene["objects"])
        if (object["name"] == "Level Generator")
            object["components"][0]["objectsToInstantiate"] = json::array({{{"template", "BonusPieceCoins"}}, {{"template", "BonusPieceHeart"}}});
    std::ofstream(data / "scenes/World1-Bonus.json") << scene.dump(2);
    std::ofstream(folder / "right.json") << R"({"events": [{"frame": 1, "press": "right"}]})";
    const std::string trace = (folder / "trace.jsonl").string();
    const auto run = testing_support::RunPlatformer("--headless --data " + data.string() + " --save-dir " + (folder / "saves").string() +
                                                    " --scene World1-Bonus --frames 48000 --input " + (folder / "right.json").string() +
                                                    " --trace " + trace + " --watch Player");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;

    std::vector<double> xs;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) xs.push_back(json::parse(line)["objects"]["Player"]["position"][0].get<double>());
    ASSERT_EQ(xs.size(), 48000u);
    constexpr size_t second = 60;
    double slowest = 1e9;
    double slowestAt = 0.0;
    for (size_t frame = 2 * second; frame + second < xs.size(); frame += second) {
        if (xs[frame + second] - xs[frame] >= slowest) continue;
        slowest = xs[frame + second] - xs[frame];
        slowestAt = xs[frame];
    }
    EXPECT_GT(slowest, 5.9) << "the runner slowed down from x = " << slowestAt;
    EXPECT_GT(xs.back(), 20.0 + 390 * 12.0);
}

// On the panel of a run that is over, the pause key (Escape) is its "Levels": back to World 1's
// level selection, where the next run starts with every life.
TEST(BonusLevelTest, EscapeOnThePanelOfARunThatIsOverOpensTheLevelSelection) {
    const testing_support::TempFolder folder;
    const std::string data = testing_support::ShippedDataFolder().string();
    std::ifstream file(data + "/demo/World1-Bonus.json");
    json timeline = json::parse(file);
    timeline["events"].push_back({{"frame", 5400}, {"press", "escape"}});
    timeline["events"].push_back({{"frame", 5401}, {"release", "escape"}});
    const std::string input = (folder / "escape.json").string();
    std::ofstream(input) << timeline.dump();
    const auto run = testing_support::RunPlatformer("--headless --data " + data + " --save-dir " + (folder / "saves").string() +
                                                    " --scene World1-Bonus --frames 5500 --input " + input);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("in scene 'LevelSelection-World1'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    const auto saves = testing_support::RunPlatformer("--saves --data " + data + " --save-dir " + (folder / "saves").string()).output;
    EXPECT_TRUE(saves.find("TotalLives") == std::string::npos || saves.find("TotalLives = 3 ") != std::string::npos)
        << "the lives are as a new game has them\n" << saves;
}

class BonusLevelInProcessTest : public testing_support::ShippedLevelTest {};

// The level selection's bonus box opens the level by its number in the catalogue's list.
TEST_F(BonusLevelInProcessTest, TheCatalogueListsItAsNumberSevenTheOnlyLevelOfWorldThree) {
    using TarnSavedData::Levels;
    EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(7), "World1-Bonus");
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName("World1-Bonus"), "World 3 - Level 1");
}

// The player is carried along the road by hand at 8 units per second, 60 frames a second,
// touching nothing, while the generator grows the road ahead and takes it away behind.
TEST_F(BonusLevelInProcessTest, TenMinutesOfTheEndlessRoadKeepTheNumberOfObjectsBounded) {
    ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Bonus"));
    RunFrames(1);
    GameObject& player = *GameObject::Find("Player");
    // Without collider and gravity, nothing but the position set in the loop moves the player, so
    // no obstacle or gap can end the run.
    player.GetComponent<platform::BoxCollider2D>()->setEnabled(false);
    player.GetComponent<platform::Rigidbody2D>()->setGravityScale(0.0f);
    const auto* generator = platform::FindObjectOfType<LevelGenerator>();
    ASSERT_NE(generator, nullptr);
    // The baseline is taken before the journey, so the final limit covers only what the road adds.
    const size_t objectsAtStart = platform::FindObjectsOfType<platform::Transform>(true).size();
    size_t most = 0;
    size_t mostPieces = 0;
    // 10 * 60 * 60 is 36000 frames, ten minutes at 60 frames a second.
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        // Computed from the frame number rather than added up, so rounding errors do not
        // accumulate. The last frame, 35999, gives about 4799.9, above the 4700 expected below.
        player.transform().setPosition({static_cast<float>(frame) * 8.0f / 60.0f, 0.76f, 0.0f});
        RunFrames(1);
        mostPieces = std::max(mostPieces, generator->livePieces());
        // Pieces are counted every frame, but the search through all objects runs once per 60
        // frames, 600 times in total.
        if (frame % 60 == 0) most = std::max(most, platform::FindObjectsOfType<platform::Transform>(true).size());
    }
    EXPECT_GT(player.transform().position().x, 4700.0f);
    // A generator that built nothing would pass both upper limits, so growth is demanded first.
    EXPECT_GT(mostPieces, 2u) << "the road did grow";
    EXPECT_LE(mostPieces, piecesAtMost);
    EXPECT_LE(most, objectsAtStart + piecesAtMost * objectsOfAPieceAtMost);
}

} // namespace
