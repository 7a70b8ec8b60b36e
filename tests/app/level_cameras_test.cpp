#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/level_timeline.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace level_cameras {

using nlohmann::json;

/// The shipped cameras' view on the 1280x720 headless screen: half height 5.
constexpr double halfHeight = 5.0;
constexpr double halfWidth = 5.0 * 1280.0 / 720.0;
/// How close to the screen's edge the player may come.
constexpr double margin = 0.5;
/// The most the camera may move in one frame of 1/60 s while the player moves smoothly.
constexpr double largestStep = 0.4;
/// The lower edge of the shipped cameras' dead zone under the view's centre: 2 in the scenes' rigs,
/// 1 in the maps' camera; the larger is where a camera at the bottom of a level stops following.
constexpr double deadZoneBelow = 2.0;

/// One walk through a level: its own timeline up to `from` (0: from the start), then `key` held
/// for `frames` frames with nothing else pressed.
struct Walk {
    int from;
    const char* key;
    int frames;
};

struct LevelWalks {
    const char* scene;
    Walk rightThenLeft;  // the timeline carries the player right, then it walks back left
    Walk downAPit;
};

void PrintTo(const LevelWalks& level, std::ostream* out) { *out << level.scene; }

json WalkTimeline(const std::string& scene, const Walk& walk) {
    json timeline = testing_support::LevelTimelineUpTo(scene, walk.from);
    timeline["events"].push_back({{"frame", walk.from + 1}, {"press", walk.key}});
    timeline["events"].push_back({{"frame", walk.from + 1 + walk.frames}, {"release", walk.key}});
    return timeline;
}

struct Frame {
    double cameraX, cameraY, playerX, playerY;
    bool grounded, over;
};

struct WalkRun {
    std::string output;
    std::vector<Frame> frames;
    double left = 0, right = 0, down = 0, up = 0;  // the level's limits
};

WalkRun Play(const std::string& scene, const Walk& walk) {
    const testing_support::TempFolder folder;
    const std::string input = (folder / "walk.json").string();
    std::ofstream(input) << WalkTimeline(scene, walk).dump();
    const std::string trace = (folder / "trace.jsonl").string();
    const auto run = testing_support::RunPlatformer("--headless --data " + testing_support::ShippedDataFolder().string() + " --save-dir " +
                                                    (folder / "saves").string() + " --scene " + scene + " --frames " +
                                                    std::to_string(walk.from + walk.frames + 60) + " --input " + input + " --trace " + trace +
                                                    " --watch 'Main Camera' --watch Player --watch Left --watch Right --watch Down --watch Up");
    WalkRun result{run.output, {}};
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const json frame = json::parse(line);
        const json& objects = frame["objects"];
        const json& flags = frame["playerStates"]["flags"];
        result.frames.push_back({objects["Main Camera"]["position"][0].get<double>(), objects["Main Camera"]["position"][1].get<double>(),
                                 objects["Player"]["drawnPosition"][0].get<double>(), objects["Player"]["drawnPosition"][1].get<double>(),
                                 flags["PlayerIsGrounded"].get<bool>(), flags["PlayerLoseLevel"].get<bool>() || flags["PlayerWinLevel"].get<bool>()});
        if (result.frames.size() == 1) {
            result.left = objects["Left"]["position"][0].get<double>();
            result.right = objects["Right"]["position"][0].get<double>();
            result.down = objects["Down"]["position"][1].get<double>();
            result.up = objects["Up"]["position"][1].get<double>();
        }
    }
    return result;
}

/// Frame by frame: the view inside the level's limits, the player inside the view by the margin
/// (unless it is falling out of the bottom of the level into a pit, or the level is over), and the
/// camera's steps small unless the player was carried a long way in one frame.
void ExpectAFairView(const WalkRun& run) {
    for (size_t i = 0; i < run.frames.size(); ++i) {
        const Frame& frame = run.frames[i];
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        ASSERT_GE(frame.cameraX - halfWidth, run.left - 1e-3);
        ASSERT_LE(frame.cameraX + halfWidth, run.right + 1e-3);
        ASSERT_GE(frame.cameraY - halfHeight, run.down - 1e-3);
        ASSERT_LE(frame.cameraY + halfHeight, run.up + 1e-3);
        // Lower than a camera at the bottom of the level follows, the player is falling out of it.
        const bool droppingOutOfTheLevel = !frame.grounded && frame.playerY < run.down + halfHeight - deadZoneBelow;
        if (!frame.over) {
            ASSERT_LE(std::abs(frame.playerX - frame.cameraX), halfWidth - margin) << "the player at " << frame.playerX;
            if (!droppingOutOfTheLevel) {
                ASSERT_LE(std::abs(frame.playerY - frame.cameraY), halfHeight - margin) << "the player at " << frame.playerY;
            }
        }
        if (i == 0) continue;
        const Frame& before = run.frames[i - 1];
        const double carried = std::max(std::abs(frame.playerX - before.playerX), std::abs(frame.playerY - before.playerY));
        if (carried > halfHeight) continue;
        ASSERT_LE(std::abs(frame.cameraX - before.cameraX), largestStep);
        ASSERT_LE(std::abs(frame.cameraY - before.cameraY), largestStep);
    }
}

class LevelCameraTest : public ::testing::TestWithParam<LevelWalks> {};

TEST_P(LevelCameraTest, WalkingRightThenBackLeftKeepsThePlayerInAViewThatFollowsBothWays) {
    const LevelWalks& level = GetParam();
    const WalkRun run = Play(level.scene, level.rightThenLeft);
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(level.rightThenLeft.from + level.rightThenLeft.frames + 60)) << run.output;
    ExpectAFairView(run);
    const Frame& turned = run.frames.at(static_cast<size_t>(level.rightThenLeft.from));
    EXPECT_GT(turned.cameraX, run.frames.front().cameraX + 4.0) << "the camera followed to the right";
    EXPECT_LT(run.frames.back().cameraX, turned.cameraX - 4.0) << "and back to the left";
}

TEST_P(LevelCameraTest, DroppingDownAPitKeepsTheViewInsideTheLevel) {
    const LevelWalks& level = GetParam();
    const WalkRun run = Play(level.scene, level.downAPit);
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(level.downAPit.from + level.downAPit.frames + 60)) << run.output;
    ExpectAFairView(run);
    const double lowest = std::min_element(run.frames.begin(), run.frames.end(), [](const Frame& a, const Frame& b) { return a.playerY < b.playerY; })->playerY;
    EXPECT_LT(lowest, run.frames.at(static_cast<size_t>(level.downAPit.from)).playerY - 1.0) << "the player went down";
}

const LevelWalks everyLevel[] = {
    {"World1-Level1", {600, "left", 400}, {265, "right", 300}},
    {"World1-Level2", {600, "left", 400}, {524, "right", 200}},
    {"World1-Level3", {1320, "left", 400}, {832, "right", 300}},
    {"World1-Bonus", {600, "left", 200}, {4900, "right", 120}},
    {"World2-Level1", {830, "left", 400}, {0, "right", 300}},
    {"World2-Level2", {1300, "left", 400}, {0, "right", 300}},
    {"World2-Level3", {1066, "left", 400}, {485, "right", 300}},
};

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelCameraTest, ::testing::ValuesIn(everyLevel), [](const auto& info) {
    std::string name = info.param.scene;
    std::erase(name, '-');
    return name;
});

TEST(LevelCameraTest, WalksEveryLevelOfTheCatalogue) {
    std::ifstream file(testing_support::ShippedDataFolder() / "Data" / "LevelsManager.json");
    const json catalogue = json::parse(file);
    std::set<std::string> walked;
    for (const LevelWalks& level : everyLevel) walked.insert(level.scene);
    for (const json& world : catalogue["world"])
        for (const json& level : world["level"]) EXPECT_TRUE(walked.count(level["sceneName"].get<std::string>())) << level["sceneName"];
}

} // namespace level_cameras
