/*
 * Runs the game's executable without a window, steering it through the menus with input fixtures,
 * and judges each run by its exit code, printed output and trace file. One case goes from the
 * title to the first level. The other switches an option on in the title, then starts a second run
 * directly in another level to see the choice kept. A case's runs share one save folder, so their
 * order matters there.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/run_executable.h"

namespace {

using testing_support::FixturePath;
using testing_support::MakeTempFolder;
using testing_support::RunPlatformer;

const std::string shippedData = std::string(" --data ") + PLATFORMER_SOURCE_DIR + "/data";

TEST(MenusTest, TheGameStartsAtTheTitleAndReachesTheFirstLevelThroughTheLevelSelection) {
    const std::string saves = " --save-dir " + MakeTempFolder("platformer-menus");
    const auto title = RunPlatformer("--headless --frames 5" + shippedData + saves);
    ASSERT_EQ(title.exitCode, 0) << title.output;
    EXPECT_NE(title.output.find("in scene 'Title'"), std::string::npos) << title.output;

    const auto played = RunPlatformer("--headless --frames 200 --input " + FixturePath("input/title-to-first-level.json") + shippedData + saves);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("in scene 'World1-Level1'"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("0 warnings, 0 errors"), std::string::npos) << played.output;
}

/// Whether the on-screen controls were shown in the last frame of a trace.
bool ControlsShownAtTheEnd(const std::string& trace) {
    std::ifstream file(trace);
    std::string line, last;
    while (std::getline(file, line)) last = line;
    // The trace is read as one JSON object per line, so the last line read is the last frame. An
    // absent or empty trace leaves `last` empty and gives false instead of a parse error.
    return !last.empty() && nlohmann::json::parse(last)["objects"]["MobileControls"]["active"] == true;
}

TEST(MenusTest, TheTitlesOptionsKeepAChoiceThatTheLevelsApply) {
    const std::string folder = MakeTempFolder("platformer-title-options");
    const std::string saves = " --save-dir " + folder;
    const std::string watch = " --trace " + folder + "/trace.jsonl --watch MobileControls";
    const auto played = RunPlatformer("--headless --frames 200 --input " + FixturePath("input/title-options-to-first-level.json") + shippedData +
                                      saves + watch);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("in scene 'World1-Level1'"), std::string::npos) << played.output;
    EXPECT_TRUE(ControlsShownAtTheEnd(folder + "/trace.jsonl")) << "switched on in the title's options";

    const auto listed = RunPlatformer("--saves" + shippedData + saves);
    EXPECT_NE(listed.output.find("toggleValueShowOnScreenControls = 1"), std::string::npos) << listed.output;
    // This run gets no input, so nothing in it switches the option on: it depends on the value 1
    // that the first run left in the save folder.
    const auto again = RunPlatformer("--headless --frames 5 --scene World1-Level2" + shippedData + saves + watch);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(ControlsShownAtTheEnd(folder + "/trace.jsonl")) << "kept for the next run";
}

} // namespace
