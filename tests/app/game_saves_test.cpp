#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/store/sqlite_database.h"
#include "support/engine_test.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// One headless run of the executable on the scene manager's fixture data.
struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

GameRun RunGame(const testing_support::TempFolder& saves, const std::string& flags) {
    const auto out = saves / "stdout.txt";
    const auto err = saves / "stderr.txt";
    const std::string command = std::string(PLATFORMER_EXECUTABLE) + " --headless --frames 3 --data " +
                                testing_support::FixturePath("scene_manager") + " --save-dir " + (saves / "saves").string() + " " + flags + " >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentsOf(out), contentsOf(err)};
}

TEST(GameSavesTest, StartsInTheFirstSceneOfTheSettingsWithItsStoreInTheSaveFolder) {
    testing_support::TempFolder saves;
    const GameRun run = RunGame(saves, "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("in scene 'Menu'"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(saves / "saves" / "store.sqlite3"));
    EXPECT_EQ(run.err, "");
}

TEST(GameSavesTest, TheSceneFlagOverridesTheFirstScene) {
    testing_support::TempFolder saves;
    const GameRun run = RunGame(saves, "--scene Level");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("in scene 'Level'"), std::string::npos) << run.out;
}

TEST(GameSavesTest, AMissingSceneIsOneLineAndExitCodeTwo) {
    testing_support::TempFolder saves;
    const GameRun run = RunGame(saves, "--scene Missing");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("scene 'Missing' not found"), std::string::npos) << run.err;
}

TEST(GameSavesTest, ADamagedStoreIsMovedAsideAndTheGamePlaysOn) {
    testing_support::TempFolder saves;
    std::filesystem::create_directory(saves / "saves");
    std::ofstream(saves / "saves" / "store.sqlite3") << "scrambled";
    const GameRun run = RunGame(saves, "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("1 errors"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("is damaged (file is not a database); it was moved to"), std::string::npos) << run.err;
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(saves / "saves"))
        if (entry.path().filename().string().starts_with("store.damaged-")) moved += contentsOf(entry.path()) == "scrambled";
    EXPECT_EQ(moved, 1);
}

TEST(GameSavesTest, SavesThatCannotBeWrittenAreNamedAsTheSavesListingNamesThemAndTheRunExitsOne) {
    const testing_support::TempFolder folder;
    const std::string data = testing_support::ShippedDataFolder().string();
    const std::string flags = "--headless --data " + data + " --save-dir " + (folder / "saves").string();
    ASSERT_EQ(testing_support::RunPlatformer(flags + " --frames 1").exitCode, 0);
    // Another program holds the store's one write for the whole run.
    platform::SqliteDatabase otherProgram;
    ASSERT_EQ(otherProgram.Open(folder / "saves" / "store.sqlite3"), SQLITE_OK);
    ASSERT_EQ(otherProgram.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
    const auto run = testing_support::RunPlatformer(flags + " --scene World1-Level1 --frames 3");
    ASSERT_EQ(otherProgram.Execute("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const auto lost = run.output.find("cannot be written as the game closes; not saved: ");
    ASSERT_NE(lost, std::string::npos) << run.output;
    const std::string named = run.output.substr(lost, run.output.find('\n', lost) - lost);
    EXPECT_NE(named.find("not saved: 'Health', "), std::string::npos) << "a secure record by its own key: " << named;
    EXPECT_EQ(named.find("=="), std::string::npos) << "no key is named scrambled: " << named;
}

} // namespace
