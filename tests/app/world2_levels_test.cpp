#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/level_timeline.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::RunPlatformer;

/// The height of the player's middle when it stands on World 2's ground, whose top is at 4.
constexpr double standingHeight = 4.74;

/// One headless run of a World 2 level played by its timeline, and its trace, frame by frame.
struct LevelRun {
    testing_support::RunResult result;
    std::vector<json> frames;

    // Frames count from 1. The name has to be one that the run watched; Player always is. The
    // reference points into frames, so the run must outlive it.
    const json& object(size_t frame, const std::string& name) const { return frames.at(frame - 1)["objects"][name]; }
    double x(size_t frame) const { return object(frame, "Player")["position"][0].get<double>(); }
    double y(size_t frame) const { return object(frame, "Player")["position"][1].get<double>(); }
    bool flag(size_t frame, const char* state) const { return frames.at(frame - 1)["playerStates"]["flags"][state].get<bool>(); }
};

/// Plays `scene` for `frames` frames, by its timeline unless `timeline` is false, watching the
/// player and `watched`, saving into `saves`.
LevelRun Play(const std::string& scene, int frames, const std::filesystem::path& saves, const std::vector<std::string>& watched = {},
              bool timeline = true) {
    const std::string data = testing_support::ShippedDataFolder().string();
    const std::string trace = (saves / "trace.jsonl").string();
    std::string flags = "--headless --data " + data + " --save-dir " + saves.string() + " --scene " + scene + " --frames " + std::to_string(frames) +
                        " --trace " + trace + " --watch Player";
    if (timeline) flags += " --input " + data + "/demo/" + scene + ".json";
    // Quoted because names such as "Gem 1" contain a space.
    for (const std::string& name : watched) flags += " --watch '" + name + "'";
    // The game runs to its end here, so the trace is complete when it is opened below.
    LevelRun run{RunPlatformer(flags), {}};
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) run.frames.push_back(json::parse(line));
    return run;
}

// A save point placed in a map counts like one in a scene: past the first on the ice, a slide
// into the wheel's pit offers the continue window, and Continue puts the player back on it.
TEST(World2LevelsTest, AfterTheSavePointOnTheIceAFallIsContinuedFromIt) {
    const testing_support::TempFolder saves;
    json timeline = testing_support::LevelTimelineUpTo("World2-Level2", 1205);
    timeline["events"].push_back({{"frame", 1206}, {"press", "right"}});
    timeline["events"].push_back({{"frame", 1406}, {"release", "right"}});
    timeline["events"].push_back({{"frame", 1560}, {"mouse", {640, 330}}, {"press", "mouse 0"}, {"description", "Continue"}});
    timeline["events"].push_back({{"frame", 1561}, {"release", "mouse 0"}});
    const std::string input = (saves.path() / "fall-after-the-save-point.json").string();
    std::ofstream(input) << timeline.dump();
    const std::string trace = (saves.path() / "trace.jsonl").string();
    const auto run = RunPlatformer("--headless --data " + testing_support::ShippedDataFolder().string() + " --save-dir " + saves.path().string() +
                                   " --scene World2-Level2 --frames 1620 --input " + input + " --trace " + trace + " --watch Player --watch 'Save Point 1'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the level is still in play; the player has 2 lives"), std::string::npos) << run.output;
    std::vector<json> frames;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) frames.push_back(json::parse(line));
    ASSERT_EQ(frames.size(), 1620u);
    const json& savePoint = frames.back()["objects"]["Save Point 1"]["position"];
    const json& player = frames.back()["objects"]["Player"]["position"];
    EXPECT_LT(frames.at(1500)["objects"]["Player"]["position"][1].get<double>(), -10.0) << "fallen into the pit";
    EXPECT_NEAR(player[0].get<double>(), savePoint[0].get<double>(), 1.0);
    EXPECT_NEAR(player[1].get<double>(), standingHeight, 0.05);
}

// The first level's timeline meets each of its pieces: the beetle under the long planks turns
// at the wall, the drawbridge is down when the player reaches its pit, the plate opens the gate,
// and the false wall lets the player through to the gem behind it.
TEST(World2LevelsTest, TheFirstLevelsBeetleTurnsAtTheWallAndItsBridgeGateAndFalseWallLetThePlayerOn) {
    constexpr double wallAt = 56.0;  // the left face of the wall the beetle turns at
    const testing_support::TempFolder saves;
    const LevelRun run = Play("World2-Level1", 1100, saves.path(), {"Beetle", "Gate", "Gem 1"});
    ASSERT_EQ(run.frames.size(), 1100u) << run.result.output;
    double farthest = 0.0;
    size_t turnedAt = 0;
    for (size_t frame = 1; frame <= run.frames.size(); ++frame) {
        const double x = run.object(frame, "Beetle")["position"][0].get<double>();
        if (x > farthest) {
            farthest = x;
            turnedAt = frame;
        }
    }
    EXPECT_LT(farthest, wallAt) << "it stops short of the wall";
    EXPECT_GT(farthest, wallAt - 1.0) << "and walks up to it";
    EXPECT_LT(run.object(turnedAt + 120, "Beetle")["position"][0].get<double>(), farthest - 1.5) << "then walks back";
    for (size_t frame = 1; frame <= run.frames.size(); ++frame) {
        const double x = run.x(frame);
        if (x > 64.5 && x < 71.5) {
            EXPECT_NEAR(run.y(frame), 8.74, 0.1) << "on the lowered bridge at frame " << frame;
        }
    }
    EXPECT_TRUE(run.object(700, "Gate")["active"].get<bool>());
    EXPECT_FALSE(run.object(900, "Gate")["active"].get<bool>()) << "the plate opened it";
    ASSERT_TRUE(run.object(1, "Gem 1")["active"].get<bool>());
    const json& atTheEnd = run.frames.back()["objects"];
    EXPECT_TRUE(atTheEnd["Gem 1"].is_null() || !atTheEnd["Gem 1"]["active"].get<bool>()) << "taken behind the false wall";
    EXPECT_NE(run.result.output.find("the level is won; the player has 3 lives and 3 health"), std::string::npos) << run.result.output;
}

TEST(World2LevelsTest, TheSecondAndThirdLevelsAreWonByTheirTimelines) {
    const struct {
        const char* scene;
        int frames;
        const char* cleared;
    } levels[] = {{"World2-Level2", 2100, "World 2 - Level 2 = 1"}, {"World2-Level3", 1900, "World 2 - Level 3 = 1"}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.scene);
        // A new folder for each level, so one level's saves cannot satisfy the checks of the
        // other.
        const testing_support::TempFolder saves;
        const LevelRun run = Play(level.scene, level.frames, saves.path());
        ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
        EXPECT_NE(run.result.output.find("0 warnings, 0 errors"), std::string::npos) << run.result.output;
        EXPECT_NE(run.result.output.find("the level is won; the player has 3 lives and 3 health"), std::string::npos) << run.result.output;
        const auto listing = RunPlatformer("--saves --data " + testing_support::ShippedDataFolder().string() + " --save-dir " + saves.path().string());
        EXPECT_NE(listing.output.find(level.cleared), std::string::npos) << listing.output;
        // The first 17 characters of "World 2 - Level 2 = 1" are "World 2 - Level 2", the name of
        // the level without its value.
        EXPECT_NE(listing.output.find(std::string("BestTimeOfLevel-") + std::string(level.cleared).substr(0, 17) + " = "), std::string::npos) << listing.output;
        EXPECT_NE(listing.output.find("(Float, best time)"), std::string::npos) << listing.output;
    }
}

TEST(World2LevelsTest, TheWheelCarriesThePlayerRoundItsCurveAndThePlayerJumpsOffOntoTheFarSide) {
    const testing_support::TempFolder saves;
    const LevelRun run = Play("World2-Level2", 1620, saves.path(), {"Wheel"});
    ASSERT_EQ(run.frames.size(), 1620u) << run.result.output;
    // Landed on the wheel with nothing held, the player keeps its place on it as it climbs the
    // curve and comes down on the far side.
    const auto offset = [&](size_t frame) { return run.x(frame) - run.object(frame, "Wheel")["position"][0].get<double>(); };
    // The ride must cover real ground, or a wheel that stood still would pass the checks in the
    // loop.
    EXPECT_GT(run.x(1515) - run.x(1345), 10.0);
    for (size_t frame = 1345; frame <= 1515; frame += 10) {
        SCOPED_TRACE(frame);
        // Each sample is compared with the first one, not with its neighbour, so a slow slide
        // cannot add up unseen.
        EXPECT_NEAR(offset(frame), offset(1345), 0.05) << "carried";
        // The player's middle is 0.74 above what it stands on, so 0.99 puts the deck 0.25 above
        // the wheel's position.
        EXPECT_NEAR(run.y(frame) - run.object(frame, "Wheel")["position"][1].get<double>(), 0.99, 0.05) << "standing on the deck";
    }
    // The jump at frame 1520 leaves the deck upwards and lands on the ground past the pit.
    EXPECT_GT(run.y(1540), run.y(1520) + 1.5);
    // Twenty frames after the jump the player is higher and off the ground, so it was not simply
    // carried on.
    EXPECT_FALSE(run.flag(1540, "PlayerIsGrounded"));
    EXPECT_GT(run.x(1600), 84.0);
    // 4.74 is the ground's height plus 0.74; with the flag below it shows a landing and not a fall
    // past this height.
    EXPECT_NEAR(run.y(1600), standingHeight, 0.05);
    EXPECT_TRUE(run.flag(1600, "PlayerIsGrounded"));
}

TEST(World2LevelsTest, GemsTakenOnTheLedgeAreGoneWhenTheLevelIsPlayedAgainAndTheOneLeftIsThere) {
    const testing_support::TempFolder saves;
    // Ends at frame 900, well before the 2100 that the winning play gets, so the gems are kept
    // without the level being played to its end.
    const LevelRun first = Play("World2-Level2", 900, saves.path(), {"Gem 1", "Gem 4"});
    ASSERT_EQ(first.frames.size(), 900u) << first.result.output;
    EXPECT_EQ(first.frames.front()["scores"]["Gems"].get<double>(), 0.0);
    EXPECT_EQ(first.frames.back()["scores"]["Gems"].get<double>(), 3.0) << "the three under the gold bricks";

    // Same saves but no timeline: with no input and only two frames, the player cannot take a gem
    // here, so what is gone was gone from the start.
    const LevelRun again = Play("World2-Level2", 2, saves.path(), {"Gem 1", "Gem 4"}, false);
    ASSERT_EQ(again.frames.size(), 2u) << again.result.output;
    const json& taken = again.object(2, "Gem 1");
    // A taken gem may be absent from the scene, which the trace gives as null, or present but
    // inactive. Null is tested first, since it has no "active" to read.
    EXPECT_TRUE(taken.is_null() || !taken["active"].get<bool>()) << taken;
    EXPECT_TRUE(again.object(2, "Gem 4")["active"].get<bool>()) << "never taken, so still there";
}

TEST(World2LevelsTest, ThePlayerSwimsInThePoolOnlyWhileInIt) {
    const testing_support::TempFolder saves;
    const LevelRun run = Play("World2-Level3", 300, saves.path());
    ASSERT_EQ(run.frames.size(), 300u) << run.result.output;
    // Counted because the range checks run only under water; a flag that never came up would
    // otherwise pass them all.
    int swimming = 0;
    for (size_t frame = 1; frame <= run.frames.size(); ++frame) {
        const bool underWater = run.flag(frame, "IsUnderWater");
        if (underWater) {
            ++swimming;
            // The pool lies between 10 and 22.5, so the flag must not be up on either bank.
            EXPECT_GT(run.x(frame), 10.0) << "frame " << frame;
            EXPECT_LT(run.x(frame), 22.5) << "frame " << frame;
        }
    }
    EXPECT_GT(swimming, 20) << "frames in the water";
    EXPECT_FALSE(run.flag(1, "IsUnderWater"));
    EXPECT_FALSE(run.flag(300, "IsUnderWater")) << "out on the far bank";
    // Standing on the ground at 4.74, not merely above the surface.
    EXPECT_NEAR(run.y(300), standingHeight, 0.05);
}

} // namespace
