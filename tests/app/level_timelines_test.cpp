#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/winnable_levels.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::ShippedDataFolder;

/// Frames a run plays after the last event of a level's timeline (ten seconds): the win comes by then.
constexpr int framesAfterTheLastEvent = 600;

int LastFrameOf(const std::filesystem::path& timeline) {
    std::ifstream file(timeline);
    return json::parse(file)["events"].back()["frame"].get<int>();
}

class LevelTimelineTest : public ::testing::TestWithParam<std::string> {};

// Every level the game has comes with `data/demo/<scene>.json`, and that timeline wins it from
// its start, so a change that makes a level unwinnable fails here.
TEST_P(LevelTimelineTest, TheLevelsOwnTimelineWinsItFromItsStart) {
    const std::string& scene = GetParam();
    const std::filesystem::path timeline = ShippedDataFolder() / "demo" / (scene + ".json");
    ASSERT_TRUE(std::filesystem::exists(timeline)) << scene << " has no timeline of its own";
    const testing_support::TempFolder folder;
    const auto run = testing_support::RunPlatformer("--headless --data " + ShippedDataFolder().string() + " --save-dir " +
                                                    (folder / "saves").string() + " --scene " + scene + " --frames " +
                                                    std::to_string(LastFrameOf(timeline) + framesAfterTheLastEvent) + " --input " +
                                                    timeline.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the level is won"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelTimelineTest, ::testing::ValuesIn(testing_support::WinnableLevels()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
