#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunPlatformer;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

void ReplaceOnce(const std::filesystem::path& path, const std::string& from, const std::string& to) {
    std::string text = ReadText(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    WriteText(path, text.replace(at, from.size(), to));
}

/// A copy of the shipped data with a new level made from a starter as docs/first-level.md
/// says: copied, listed among the scenes, and joined to World 1 as its fourth level.
struct NewLevel {
    testing_support::TempFolder folder;
    std::filesystem::path data = folder / "data";

    explicit NewLevel(const std::string& starter) {
        std::filesystem::copy(testing_support::ShippedDataFolder(), data, std::filesystem::copy_options::recursive);
        const bool map = starter.ends_with(".tmj");
        std::filesystem::copy_file(data / (map ? "maps" : "scenes") / starter, data / (map ? "maps/World1-Level4.tmj" : "scenes/World1-Level4.json"));
        std::filesystem::copy_file(data / "demo/Starter.json", data / "demo/World1-Level4.json");
        ReplaceOnce(data / "settings/game.json", "\"World1-Level3\",", "\"World1-Level3\", \"World1-Level4\",");
        ReplaceOnce(data / "Data/LevelsManager.json", R"({"startUnlocked": false, "sceneName": "World1-Level3"})",
                    R"({"startUnlocked": false, "sceneName": "World1-Level3"}, {"startUnlocked": false, "sceneName": "World1-Level4"})");
    }

    testing_support::RunResult Play(const std::string& input, const std::string& more = "") const {
        return RunPlatformer("--headless --data " + data.string() + " --save-dir " + (folder / "saves").string() +
                             " --scene World1-Level4 --frames 420 --input " + input + " " + more);
    }
};

class StarterLevelTest : public testing::TestWithParam<const char*> {};

TEST_P(StarterLevelTest, ACopyJoinedToAWorldIsWonByTheStartersTimelineAndCleared) {
    const NewLevel level(GetParam());
    const auto run = level.Play((level.data / "demo/World1-Level4.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the level is won; the player has 3 lives and 3 health"), std::string::npos) << run.output;
    const auto saves = RunPlatformer("--saves --data " + level.data.string() + " --save-dir " + (level.folder / "saves").string());
    EXPECT_NE(saves.output.find("World 1 - Level 4 = 1 (Int, level cleared)"), std::string::npos) << saves.output;
}

TEST_P(StarterLevelTest, WalkingIntoTheGapLosesALifeAndTheLevel) {
    const NewLevel level(GetParam());
    const auto walk = level.folder / "walk.json";
    WriteText(walk, R"({"events": [{"frame": 5, "press": "right"}]})");
    const auto run = level.Play(walk.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the level is lost; the player has 2 lives and 3 health"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(SceneFileAndMap, StarterLevelTest, testing::Values("Starter.json", "StarterMap.tmj"));

} // namespace
