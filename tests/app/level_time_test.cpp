#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace level_time {

using nlohmann::json;

/// The level's saved value of `key` ("BestTimeOfLevel-World 1 - Level 2") after `scene` is played
/// by its own timeline begun `idleFrames` frames late.
double SavedAfterALateStart(const std::string& scene, int idleFrames, const std::string& key) {
    const testing_support::TempFolder folder;
    const std::string data = testing_support::ShippedDataFolder().string();
    std::ifstream file(data + "/demo/" + scene + ".json");
    json timeline = json::parse(file);
    for (json& event : timeline["events"]) event["frame"] = event["frame"].get<int>() + idleFrames;
    const std::string input = (folder / "late.json").string();
    std::ofstream(input) << timeline.dump();
    const auto run = testing_support::RunPlatformer("--headless --data " + data + " --save-dir " + (folder / "saves").string() + " --scene " +
                                                    scene + " --frames " + std::to_string(idleFrames + 1400) + " --input " + input);
    EXPECT_NE(run.output.find("the level is won"), std::string::npos) << run.output;
    const auto saves = testing_support::RunPlatformer("--saves --data " + data + " --save-dir " + (folder / "saves").string()).output;
    std::smatch value;
    if (!std::regex_search(saves, value, std::regex(key + " = ([0-9.]+)"))) {
        ADD_FAILURE() << key << " is not saved\n" << saves;
        return -1.0;
    }
    return std::stod(value[1].str());
}

// The second level's count-down waits for the first step; its best time starts there too, so
// three seconds of standing still before it cost neither.
TEST(LevelTimeTest, TheBestTimeAndTheCountDownBothStartAtTheFirstStep) {
    const std::string bestTime = "BestTimeOfLevel-World 1 - Level 2";
    const std::string timeLeft = "BestScoreOfLevel-World 1 - Level 2-2";
    EXPECT_NEAR(SavedAfterALateStart("World1-Level2", 180, bestTime), SavedAfterALateStart("World1-Level2", 0, bestTime), 1.5 / 60.0);
    EXPECT_NEAR(SavedAfterALateStart("World1-Level2", 180, timeLeft), SavedAfterALateStart("World1-Level2", 0, timeLeft), 1.5 / 60.0);
}

} // namespace level_time
