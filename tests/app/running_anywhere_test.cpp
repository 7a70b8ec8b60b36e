#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_executable.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunCommand;
using testing_support::RunPlatformer;

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Installed into a prefix of its own and started from the root folder, the game finds its data
// in the prefix's share folder, draws its text with the font it ships, and plays a level.
TEST(RunningAnywhereTest, InstalledIntoAPrefixTheGamePlaysFromTheRootFolder) {
    const testing_support::TempFolder prefix;
    const auto install = RunCommand("cmake --install " + std::string(PLATFORMER_BUILD_DIR) + " --prefix " + prefix.path().string());
    ASSERT_EQ(install.exitCode, 0) << install.output;
    for (const char* installed : {"bin/platformer", "share/platformer/data/settings/game.json", "share/platformer/data/fonts/DejaVuSans.ttf",
                                  "share/platformer/data/fonts/DejaVuSans-LICENSE.txt", "share/applications/platformer.desktop",
                                  "share/icons/hicolor/128x128/apps/platformer.png"})
        EXPECT_TRUE(std::filesystem::exists(prefix / installed)) << installed;

    const std::string game = (prefix / "bin/platformer").string();
    const std::string run = "cd / && " + game + " --headless --scene=Starter --frames=420 --save-dir " + (prefix / "saves").string() +
                            " --input " + (prefix / "share/platformer/data/demo/Starter.json").string();
    const auto won = RunCommand(run + " --screenshot " + (prefix / "shot.png").string() + " --expect won");
    EXPECT_EQ(won.exitCode, 0) << won.output;
    EXPECT_NE(won.output.find("0 warnings, 0 errors"), std::string::npos) << won.output;
    EXPECT_NE(won.output.find("the level is won"), std::string::npos) << won.output;
    EXPECT_TRUE(std::filesystem::exists(prefix / "shot.png"));

    const auto version = RunCommand("cd / && " + game + " --version");
    EXPECT_EQ(version.output, "platformer 1.0.0\n");
}

TEST(RunningAnywhereTest, ExpectMakesAHeadlessRunExitThreeWhenTheLevelDidNotEndSo) {
    const testing_support::TempFolder folder;
    const std::string start = "--headless --scene Starter --save-dir " + (folder / "saves").string() + " ";
    const std::string winning = "--frames 420 --input " + std::string(PLATFORMER_SOURCE_DIR) + "/data/demo/Starter.json ";
    const struct {
        std::string flags;
        int exitCode;
        const char* says;
    } cases[] = {
        {winning + "--expect won", 0, "the level is won"},
        {winning + "--expect lost", 3, "platformer: expected the level lost, but it was won\n"},
        {"--frames 30 --expect=won", 3, "platformer: expected the level won, but it is still in play\n"},
        {"--frames 30 --expect maybe", 2, "platformer: --expect needs won or lost, not 'maybe'\n"},
        {"--frames 30 --headless=yes", 2, "platformer: --headless takes no value\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto run = RunPlatformer(start + c.flags);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST(RunningAnywhereTest, TheLogGoesToTheSaveFolderTooAndTheLastFiveRunsAreKept) {
    const testing_support::TempFolder saves;
    for (int run = 1; run <= 7; ++run) {
        const auto result = RunPlatformer("--headless --frames 1 --scene Nowhere --save-dir " + saves.path().string());
        ASSERT_EQ(result.exitCode, 2) << result.output;
    }
    const auto logs = saves / "logs";
    for (const char* kept : {"platformer.log", "platformer.1.log", "platformer.2.log", "platformer.3.log", "platformer.4.log"}) {
        SCOPED_TRACE(kept);
        EXPECT_EQ(FirstLine(logs / kept).rfind("platformer 1.0.0, started ", 0), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(logs / "platformer.5.log"));
    std::ifstream latest(logs / "platformer.log");
    std::stringstream text;
    text << latest.rdbuf();
    EXPECT_NE(text.str().find("[error] scene 'Nowhere' is not one of the game's scenes"), std::string::npos) << text.str();
}

} // namespace
