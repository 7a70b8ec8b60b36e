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
    // std::system returns once the command has ended, so both files are complete when read. Its
    // status is packed, so the exit code has to be taken out of it; -1 marks a command that did
    // not end by exiting.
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
    // An output stream creates no folders, so this comes first. The temporary stream below closes
    // at its semicolon, which puts the text on disk before the game starts.
    std::filesystem::create_directory(saves / "saves");
    std::ofstream(saves / "saves" / "store.sqlite3") << "scrambled";
    const GameRun run = RunGame(saves, "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("1 errors"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("is damaged (file is not a database); it was moved to"), std::string::npos) << run.err;
    // Counts files that have the prefix and still hold the damaged bytes: a moved file with
    // changed contents adds 0, two copies would give 2.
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

/// A small memory file system mounted over a folder of its own for the test's life, to play a
/// save folder on a disk that is read-only or full, which file permissions cannot show to a
/// game run by the superuser. Where mounting is not allowed, the test is skipped.
class ScratchDisk {
public:
    explicit ScratchDisk(const std::string& options) {
        m_mounted = std::system(("mount -t tmpfs -o " + options + " tmpfs " + m_folder.path().string() + " 2>/dev/null").c_str()) == 0;
    }
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;
    ~ScratchDisk() {
        if (m_mounted) std::system(("umount -l " + m_folder.path().string()).c_str());
    }
    bool Remount(const std::string& options) const {
        return std::system(("mount -o remount," + options + " " + m_folder.path().string()).c_str()) == 0;
    }
    bool mounted() const { return m_mounted; }
    std::filesystem::path operator/(const std::string& relative) const { return m_folder / relative; }

private:
    testing_support::TempFolder m_folder;
    bool m_mounted = false;
};

TEST(GameSavesTest, AReadOnlySaveFolderIsReadAndSaysSoAndAFullDiskSaysItIsFull) {
    const ScratchDisk disk("size=1m");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a scratch disk is not allowed here";
    const std::string data = testing_support::ShippedDataFolder().string();
    const std::string saves = (disk / "saves").string();
    const std::string flags = "--data " + data + " --save-dir " + saves;
    ASSERT_EQ(testing_support::RunPlatformer("--headless --frames 3 --scene World1-Level1 " + flags).exitCode, 0);

    ASSERT_TRUE(disk.Remount("ro"));
    const std::string readOnly = "the save folder '" + saves + "' is read-only: the saves in it are read, and this run keeps its changes in memory only";
    const auto play = testing_support::RunPlatformer("--headless --frames 3 --scene World1-Level1 " + flags);
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("[error] " + readOnly), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("0 warnings, 1 errors"), std::string::npos) << play.output;
    const auto listing = testing_support::RunPlatformer("--saves " + flags);
    EXPECT_EQ(listing.exitCode, 0) << listing.output;
    EXPECT_NE(listing.output.find("Health = 3"), std::string::npos) << "what the folder holds is listed\n" << listing.output;

    ASSERT_TRUE(disk.Remount("rw"));
    std::filesystem::remove_all(disk / "saves");
    std::ofstream(disk / "filler") << std::string(1 << 20, ' ');
    const auto full = testing_support::RunPlatformer("--headless --frames 3 --scene World1-Level1 " + flags);
    EXPECT_EQ(full.exitCode, 0) << full.output;
    EXPECT_NE(full.output.find("' cannot be used (the disk is full); this run keeps its saves in memory only"), std::string::npos) << full.output;
}

} // namespace
