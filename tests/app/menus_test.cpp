#include <fstream>
#include <regex>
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

TEST(MenusTest, TheGameStartsAtTheTitleAndReachesTheFirstLevelThroughTheWorldAndLevelSelections) {
    const std::string saves = " --save-dir " + MakeTempFolder("platformer-menus");
    const auto title = RunPlatformer("--headless --frames 5" + shippedData + saves);
    ASSERT_EQ(title.exitCode, 0) << title.output;
    EXPECT_NE(title.output.find("in scene 'Title'"), std::string::npos) << title.output;

    const auto played = RunPlatformer("--headless --frames 200 --input " + FixturePath("input/title-to-first-level.json") + shippedData + saves);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("in scene 'World1-Level1'"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("0 warnings, 0 errors"), std::string::npos) << played.output;
}

/// The last line of a trace file.
nlohmann::json LastTraceLine(const std::string& trace) {
    std::ifstream file(trace);
    std::string last;
    for (std::string line; std::getline(file, line);) last = line;
    return last.empty() ? nlohmann::json() : nlohmann::json::parse(last);
}

/// The coins of a `--saves` listing; -1 when it lists none.
double CoinsIn(const std::string& listing) {
    static const std::regex coins(R"(Accumulated-0 = ([0-9.]+) )");
    std::smatch found;
    return std::regex_search(listing, found, coins) ? std::stod(found[1]) : -1.0;
}

// The first level's timeline earns more than the 10 coins Moss costs.
TEST(MenusTest, ACharacterBoughtInTheShopAndChosenInTheCollectionPlaysTheLevelOpenedFromTheLevelSelection) {
    const std::string folder = MakeTempFolder("platformer-menus-character");
    const std::string saves = " --save-dir " + folder;
    const auto earned = RunPlatformer("--headless --scene World1-Level1 --frames 2400 --input " + std::string(PLATFORMER_SOURCE_DIR) +
                                      "/data/demo/World1-Level1.json" + shippedData + saves);
    ASSERT_NE(earned.output.find("the level is won"), std::string::npos) << earned.output;
    const double coinsEarned = CoinsIn(RunPlatformer("--saves" + saves).output);
    ASSERT_GE(coinsEarned, 10.0);

    const std::string trace = folder + "/trace.jsonl";
    const auto played = RunPlatformer("--headless --frames 560 --input " + FixturePath("input/buy-choose-and-play-a-character.json") + " --trace " +
                                      trace + shippedData + saves);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("in scene 'World1-Level2'"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find(", 0 errors"), std::string::npos) << played.output;
    EXPECT_EQ(LastTraceLine(trace)["playerStats"]["character"], "Moss");

    const auto listed = RunPlatformer("--saves" + saves);
    EXPECT_DOUBLE_EQ(CoinsIn(listed.output), coinsEarned - 10.0) << listed.output;
    EXPECT_NE(listed.output.find("PlayerUnlocked-1 = 1"), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("PlayerSelected = 1"), std::string::npos) << listed.output;
}

TEST(MenusTest, EscapeOrTheStartButtonClosesTheOpenDialogFirstThenGoesBackOneMenu) {
    const std::string saves = " --save-dir " + MakeTempFolder("platformer-menus-escape");
    const std::string input = " --input " + FixturePath("input/escape-closes-the-dialog-then-the-shop.json");
    const auto dialogClosed = RunPlatformer("--headless --frames 95" + input + shippedData + saves);
    EXPECT_NE(dialogClosed.output.find("in scene 'Shop'"), std::string::npos) << dialogClosed.output;
    const auto back = RunPlatformer("--headless --frames 200" + input + shippedData + saves);
    EXPECT_NE(back.output.find("in scene 'Title'"), std::string::npos) << back.output;
    EXPECT_NE(back.output.find("0 warnings, 0 errors"), std::string::npos) << back.output;
}

TEST(MenusTest, QuitOnTheTitleScreenEndsTheGame) {
    const auto quit = RunPlatformer("--headless --frames 300 --input " + FixturePath("input/quit-from-the-title.json") + shippedData + " --save-dir " +
                                    MakeTempFolder("platformer-menus-quit"));
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    EXPECT_NE(quit.output.find("ran 11 frames"), std::string::npos) << quit.output;
}

/// Whether the on-screen controls were shown in the last frame of a trace.
bool ControlsShownAtTheEnd(const std::string& trace) {
    const nlohmann::json last = LastTraceLine(trace);
    return !last.is_null() && last["objects"]["MobileControls"]["active"] == true;
}

TEST(MenusTest, TheTitlesOptionsKeepAChoiceThatTheLevelsApply) {
    const std::string folder = MakeTempFolder("platformer-title-options");
    const std::string saves = " --save-dir " + folder;
    const std::string watch = " --trace " + folder + "/trace.jsonl --watch MobileControls";
    const auto played = RunPlatformer("--headless --frames 260 --input " + FixturePath("input/title-options-to-first-level.json") + shippedData +
                                      saves + watch);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("in scene 'World1-Level1'"), std::string::npos) << played.output;
    EXPECT_TRUE(ControlsShownAtTheEnd(folder + "/trace.jsonl")) << "switched on in the title's options";

    const auto listed = RunPlatformer("--saves" + shippedData + saves);
    EXPECT_NE(listed.output.find("toggleValueShowOnScreenControls = 1"), std::string::npos) << listed.output;
    const auto again = RunPlatformer("--headless --frames 5 --scene World1-Level2" + shippedData + saves + watch);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(ControlsShownAtTheEnd(folder + "/trace.jsonl")) << "kept for the next run";
}

} // namespace
