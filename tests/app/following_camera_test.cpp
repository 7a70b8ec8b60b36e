#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using nlohmann::json;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

/// Half the width of the view of the shipped cameras (half height 5) on the 1280x720 headless screen.
constexpr double halfWidth = 5.0 * 1280.0 / 720.0;

struct WayToTheGoal {
    const char* scene;
    std::string input;
    int frames;
};

// GoogleTest finds this by argument-dependent lookup and prints the scene name for a parameter
// instead of its raw bytes, so it has to stay in the namespace of the struct.
void PrintTo(const WayToTheGoal& way, std::ostream* out) { *out << way.scene; }

class FollowingCameraTest : public ::testing::TestWithParam<WayToTheGoal> {};

TEST_P(FollowingCameraTest, TheCameraFollowsInsideTheLimitsAndShowsTheGoalWhenItIsReached) {
    const WayToTheGoal& way = GetParam();
    const std::string folder = MakeTempFolder("platformer-camera");
    // The quotes in the watch list keep Main Camera one argument despite its space.
    const auto run = RunPlatformer(std::string("--headless --data ") + PLATFORMER_SOURCE_DIR + "/data --save-dir " + folder + " --scene " +
                                   way.scene + " --frames " + std::to_string(way.frames) + " --input " + way.input + " --trace " + folder +
                                   "/trace.jsonl --watch \"Main Camera\" --watch Goal --watch Left --watch Right");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<json> frames;
    std::ifstream file(folder + "/trace.jsonl");
    for (std::string line; std::getline(file, line);) frames.push_back(json::parse(line));
    // One line per frame is required, because frame n is later read at index n - 1.
    ASSERT_EQ(frames.size(), static_cast<size_t>(way.frames)) << run.output;

    // The markers of the level's limits, "Limits/Left" and "Limits/Right", in a scene file or made from a map's edges.
    const double left = frames.front()["objects"]["Left"]["position"][0].get<double>();
    const double right = frames.front()["objects"]["Right"]["position"][0].get<double>();
    auto cameraX = [&](const json& frame) { return frame["objects"]["Main Camera"]["position"][0].get<double>(); };
    int won = 0;
    for (const json& frame : frames) {
        const double x = cameraX(frame);
        // The view reaches about 8.89 units to each side of the camera, so with a left limit of
        // -10 the camera may go no further left than about -1.11. The thousandth allows for
        // rounding.
        ASSERT_GE(x - halfWidth, left - 1e-3) << "frame " << frame["frame"];
        ASSERT_LE(x + halfWidth, right + 1e-3) << "frame " << frame["frame"];
        // Keeps the first winning frame only. Zero can mean not won yet because frame numbers
        // start at 1.
        if (!won && frame["playerStates"]["flags"]["PlayerWinLevel"].get<bool>()) won = frame["frame"].get<int>();
    }
    ASSERT_GT(won, 0) << "the goal was never reached";
    // A win in frame 500 is found at index 499.
    const json& atTheGoal = frames.at(static_cast<size_t>(won - 1));
    EXPECT_GT(cameraX(atTheGoal), cameraX(frames.front()) + 4.0) << "the camera followed";
    // The goal's position must lie at least half a unit inside the edge of the view, so less than
    // about 8.39 from the camera on either side.
    EXPECT_LT(std::abs(atTheGoal["objects"]["Goal"]["position"][0].get<double>() - cameraX(atTheGoal)), halfWidth - 0.5)
        << "the goal is on screen";
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, FollowingCameraTest,
    ::testing::Values(WayToTheGoal{"World1-Level1", std::string(PLATFORMER_SOURCE_DIR) + "/data/demo/World1-Level1.json", 1000},
                      WayToTheGoal{"World1-Level2", std::string(PLATFORMER_SOURCE_DIR) + "/data/demo/World1-Level2.json", 800},
                      WayToTheGoal{"World2-Level1", std::string(PLATFORMER_SOURCE_DIR) + "/data/demo/World2-Level1.json", 1100}),
    [](const auto& info) { return std::string(info.param.scene).erase(6, 1); });

} // namespace
