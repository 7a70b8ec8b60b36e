#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "core/player.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using platform::GameObject;
using testing_support::RunPlatformer;

float PlayerX() { return Player::playerTransform->position().x; }
float CameraX() { return platform::Camera::main()->transform().position().x; }

/// The starter level played in this process from a copy of the shipped data, which the test
/// edits while the level runs, with `timeline` as its input.
class PlayTestLoopTest : public testing::Test {
protected:
    void Start(const std::string& timeline) {
        std::filesystem::copy(testing_support::ShippedDataFolder(), data, std::filesystem::copy_options::recursive);
        std::ofstream(folder / "timeline.json") << timeline;
        app::Options options;
        options.headless = true;
        options.scene = "Starter";
        options.dataDir = data.string();
        options.saveDir = (folder / "saves").string();
        options.inputFile = (folder / "timeline.json").string();
        game = std::make_unique<app::Game>(options);
        ASSERT_TRUE(game->Start());
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) game->PlayFrame(1.0f / 60.0f);
    }

    /// Adds a top object to the starter's file on disk.
    void AddToTheScene(const json& object) const {
        const auto path = data / "scenes/Starter.json";
        json scene = json::parse(std::ifstream(path));
        scene["objects"].push_back(object);
        std::ofstream(path) << scene.dump(2);
    }

    testing_support::TempFolder folder;
    std::filesystem::path data = folder / "data";
    std::unique_ptr<app::Game> game;
};

TEST_F(PlayTestLoopTest, F5ReadsTheChangedSceneAndItsTemplatesWithThePlayerAndCameraWhereTheyWere) {
    Start(R"({"events": [{"frame": 1, "press": "right"}, {"frame": 100, "release": "right"},
                         {"frame": 130, "press": "f5"}, {"frame": 131, "release": "f5"},
                         {"frame": 140, "press": "left shift"}, {"frame": 141, "press": "f5"}]})");
    Play(129);
    const float x = PlayerX();
    const float cameraX = CameraX();
    ASSERT_GT(cameraX, 6.0f) << "the camera followed the player";
    AddToTheScene({{"name", "New Sign"}, {"position", {24, 0.6}}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "signpost"}}}}});
    std::ofstream(data / "templates/Heart.json") << R"({"objects": [{"name": "Heart", "tag": "Changed"}]})";

    Play(1);
    ASSERT_NE(GameObject::Find("New Sign"), nullptr) << "the scene was read again";
    EXPECT_EQ(GameObject::Find("Heart")->tag, "Changed") << "and so were its templates";
    EXPECT_NEAR(PlayerX(), x, 0.01f);
    Play(2);
    EXPECT_NEAR(CameraX(), cameraX, 0.01f);
    EXPECT_TRUE(platform::Log::Contains("scene 'Starter' reloaded from disk, the player where it stood"));

    Play(10);
    EXPECT_NEAR(PlayerX(), 0.0f, 0.01f) << "Shift+F5 starts the scene as it starts";
    EXPECT_NEAR(CameraX(), 4.4f, 0.01f);
}

TEST_F(PlayTestLoopTest, ABrokenSceneOnDiskLeavesTheLevelPlaying) {
    Start(R"({"events": [{"frame": 1, "press": "right"}, {"frame": 30, "press": "f5"}]})");
    Play(29);
    AddToTheScene({{"name", "Bad"}, {"components", {{{"type", "SpriteRenderer"}, {"sortingOrder", "high"}}}}});
    Play(1);
    EXPECT_TRUE(platform::Log::Contains("object 'Bad', component 'SpriteRenderer', field 'sortingOrder'"));
    EXPECT_NE(GameObject::Find("Goal"), nullptr);
    const float x = PlayerX();
    Play(10);
    EXPECT_GT(PlayerX(), x) << "still running";
}

/// How many pixels of a screenshot are exactly `colour`.
size_t PixelsOf(const std::filesystem::path& picture, platform::Rgba8 colour) {
    platform::Bitmap bitmap;
    std::string error;
    EXPECT_TRUE(platform::LoadImageFile(picture, bitmap, error)) << error;
    return static_cast<size_t>(std::count(bitmap.pixels.begin(), bitmap.pixels.end(), platform::packPixel(colour)));
}

TEST(PlayTestKeysTest, F2DrawsTheCollidersGreenAndTheTriggersYellowAndF2AgainHidesThem) {
    const testing_support::TempFolder folder;
    const std::string data = testing_support::ShippedDataFolder().string();
    const struct {
        const char* presses;
        bool shown;
    } cases[] = {{"", false}, {R"({"frame": 2, "press": "f2"})", true}, {R"({"frame": 2, "press": "f2"}, {"frame": 3, "release": "f2"}, {"frame": 4, "press": "f2"})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        const auto timeline = folder / "timeline.json";
        std::ofstream(timeline) << R"({"events": [)" << c.presses << "]}";
        const auto shot = folder / "shot.png";
        const auto run = RunPlatformer("--headless --data " + data + " --save-dir " + (folder / "saves").string() + " --scene Starter --frames 8 --input " +
                                       timeline.string() + " --screenshot " + shot.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(PixelsOf(shot, {0, 255, 0, 255}) > 1000, c.shown) << "the ground's outline";
        EXPECT_EQ(PixelsOf(shot, {255, 255, 0, 255}) > 100, c.shown) << "the coins' triggers";
    }
}

/// The trace of a short headless run of the starter with `flags`.
json LastFrame(const std::string& flags, testing_support::RunResult& run) {
    const testing_support::TempFolder folder;
    const auto trace = folder / "trace.jsonl";
    run = RunPlatformer("--headless --data " + testing_support::ShippedDataFolder().string() + " --save-dir " + (folder / "saves").string() +
                        " --scene Starter --frames 2 --trace " + trace.string() + " --watch Player --watch 'Main Camera' " + flags);
    std::ifstream lines(trace);
    std::string line, last;
    while (std::getline(lines, line)) last = line;
    return last.empty() ? json() : json::parse(last);
}

TEST(PlayerStartTest, AtAPointOrAnObjectThePlayerStartsThereAndTheCameraComesAlongWithinTheLimits) {
    const struct {
        const char* at;
        float x, y;
        float cameraX;
    } cases[] = {
        {"20,1", 20.0f, 1.0f, 24.4f},
        {"Goal", 31.0f, 0.76f, 25.61f},  // the view's right edge stops at the level's right limit
        {"-3,0.76", -3.0f, 0.76f, 4.39f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        testing_support::RunResult run;
        const json frame = LastFrame(std::string("--at ") + c.at, run);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NEAR(frame["objects"]["Player"]["position"][0].get<float>(), c.x, 0.01f);
        EXPECT_NEAR(frame["objects"]["Player"]["position"][1].get<float>(), c.y, 0.05f);
        EXPECT_NEAR(frame["objects"]["Main Camera"]["position"][0].get<float>(), c.cameraX, 0.05f);
    }
}

TEST(PlayerStartTest, AnUnknownPlaceIsOneErrorLineAndExitTwo) {
    const struct {
        const char* at;
        const char* message;
    } cases[] = {
        {"Nowhere", "platformer: --at: scene 'Starter' has no object named 'Nowhere'"},
        {"1,high", "platformer: --at needs X,Y in metres or an object's name, not '1,high'"},
        {"1,", "platformer: --at needs X,Y in metres or an object's name, not '1,'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        testing_support::RunResult run;
        LastFrame(std::string("--at '") + c.at + "'", run);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, std::string(c.message) + "\n");
    }
}

} // namespace
