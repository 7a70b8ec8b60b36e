#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "secure_store/tarn_secure_data.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/sqlite_database.h"
#include "support/engine_test.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

using platform::KeyValueStore;
using platform::SqliteDatabase;
using platform::SqliteStatement;

/// The demo's winning ride through the first level, saving into `saves`.
std::vector<std::string> WinningRun(const std::filesystem::path& saves) {
    const auto data = testing_support::ShippedDataFolder();
    return {PLATFORMER_EXECUTABLE, "--headless", "--data",   data.string(), "--save-dir", saves.string(), "--scene",
            "World1-Level1",       "--frames",   "1000",     "--input",     (data / "demo" / "World1-Level1.json").string()};
}

/// Starts the game with its output thrown away.
pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : child;
}

/// What the store file holds as committed, read by a connection of its own: nothing when
/// there is no file yet.
std::optional<std::vector<KeyValueStore::Entry>> Committed(const std::filesystem::path& file) {
    std::vector<KeyValueStore::Entry> entries;
    if (!std::filesystem::exists(file)) return entries;
    SqliteDatabase database;
    SqliteStatement select;
    if (database.Open(file) != SQLITE_OK) return std::nullopt;
    std::string version;
    // A file the game has only just created holds no table yet.
    if (database.QueryText("SELECT count(*) FROM sqlite_schema", version) != SQLITE_OK) return std::nullopt;
    if (version == "0") return entries;
    if (database.Prepare("SELECT key, value FROM entries ORDER BY key", select) != SQLITE_OK) return std::nullopt;
    int result = SQLITE_OK;
    while ((result = select.Step()) == SQLITE_ROW) {
        std::string key(select.columnText(0));
        switch (select.columnType(1)) {
            case SQLITE_INTEGER: entries.push_back({key, static_cast<int>(select.columnInteger(1))}); break;
            case SQLITE_FLOAT: entries.push_back({key, static_cast<float>(select.columnReal(1))}); break;
            default: entries.push_back({key, std::string(select.columnText(1))}); break;
        }
    }
    if (result != SQLITE_DONE) return std::nullopt;
    return entries;
}

std::string IntegrityOf(const std::filesystem::path& file) {
    SqliteDatabase database;
    std::string verdict;
    if (database.Open(file) != SQLITE_OK || database.QueryText("PRAGMA integrity_check", verdict) != SQLITE_OK) return "cannot be read";
    return verdict;
}

bool SameEntries(const std::vector<KeyValueStore::Entry>& a, const std::vector<KeyValueStore::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
    return true;
}

/// Every key of `before` is still in `after`: a later commit may change values and add keys.
bool KeepsEveryKey(const std::vector<KeyValueStore::Entry>& after, const std::vector<KeyValueStore::Entry>& before) {
    return std::all_of(before.begin(), before.end(), [&](const auto& entry) {
        return std::any_of(after.begin(), after.end(), [&](const auto& kept) { return kept.key == entry.key; });
    });
}

class KilledWinningRunTest : public testing_support::EngineTest {
protected:
    ~KilledWinningRunTest() override { KeyValueStore::UseMemoryOnly(); }
};

// The game is stopped at a random moment of the winning ride, what its store file holds as
// committed is read, and then it is killed: a game started afterwards finds exactly that, in a
// store that passes SQLite's integrity check.
TEST_F(KilledWinningRunTest, EveryCommittedValueSurvivesAKillAtAnyMoment) {
    const std::string clearedLine = "World 1 - Level 1 = 1 (Int, level cleared)";
    // The shortest of a few whole runs bounds the moments of the kills.
    std::chrono::microseconds wholeRun = std::chrono::minutes(1);
    for (int run = 0; run < 3; ++run) {
        const testing_support::TempFolder saves;
        const auto start = std::chrono::steady_clock::now();
        const pid_t whole = Start(WinningRun(saves.path()));
        ASSERT_GT(whole, 0);
        int status = 0;
        ::waitpid(whole, &status, 0);
        wholeRun = std::min(wholeRun, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (run > 0) continue;
        const auto listing = testing_support::RunPlatformer("--saves --data " + testing_support::ShippedDataFolder().string() +
                                                            " --save-dir " + saves.path().string());
        ASSERT_NE(listing.output.find(clearedLine), std::string::npos) << "the ride wins when left alone:\n" << listing.output;
    }

    std::mt19937 random(20261223);
    constexpr int wantedKills = 40;
    int runs = 0, kills = 0, checksPassed = 0, killsAfterTheWin = 0, lockedWhileStopped = 0, inFlightCommitsKept = 0;
    for (; kills < wantedKills && runs < 4 * wantedKills; ++runs) {
        const testing_support::TempFolder saves;
        const auto file = saves / std::string(KeyValueStore::fileName);
        const pid_t game = Start(WinningRun(saves.path()));
        ASSERT_GT(game, 0);
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, wholeRun.count())(random));
        std::this_thread::sleep_for(delay);
        ::kill(game, SIGSTOP);
        int status = 0;
        ::waitpid(game, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) {
            // It had already finished: no kill this time. Runs go faster than the timed ones when
            // the machine was busier then, so the moments are drawn from a shorter run from now on.
            wholeRun = std::min(wholeRun, delay);
            continue;
        }
        const auto committed = Committed(file);
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        SCOPED_TRACE("killed " + std::to_string(delay.count()) + " µs into the run");
        if (!std::filesystem::exists(file)) {
            EXPECT_TRUE(committed && committed->empty());
            checksPassed += !HasFailure();
            continue;
        }
        // While the store file is being set up, the stopped game holds it locked: what it had
        // committed is then not known, only that the file must come back whole.
        lockedWhileStopped += !committed;

        ASSERT_EQ(IntegrityOf(file), "ok");
        platform::Log::Clear();
        ASSERT_TRUE(KeyValueStore::Open(saves.path()));
        EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << platform::Log::lines().front().text;
        const auto entries = KeyValueStore::Entries();
        KeyValueStore::UseMemoryOnly();
        if (!committed) {
            checksPassed += !HasFailure();
            continue;
        }
        // A game stopped in the middle of a commit has its transaction in the journal but not yet
        // published to readers; the kill may then keep it whole, and the store is one commit on.
        const bool sameAsCommitted = SameEntries(entries, *committed);
        inFlightCommitsKept += !sameAsCommitted;
        EXPECT_TRUE(sameAsCommitted || KeepsEveryKey(entries, *committed))
            << entries.size() << " entries after the kill, " << committed->size() << " committed before it";
        const auto listing = testing_support::RunPlatformer("--saves --data " + testing_support::ShippedDataFolder().string() +
                                                            " --save-dir " + saves.path().string());
        const std::string clearedKey = TarnSecureData::EncryptKey("World 1 - Level 1");
        const bool wonBeforeTheKill = std::any_of(committed->begin(), committed->end(), [&](const auto& entry) { return entry.key == clearedKey; });
        killsAfterTheWin += wonBeforeTheKill;
        const bool clearedAfterTheKill = listing.output.find(clearedLine) != std::string::npos;
        if (sameAsCommitted || wonBeforeTheKill) {
            EXPECT_EQ(clearedAfterTheKill, wonBeforeTheKill) << listing.output;
        }
        checksPassed += !HasFailure();
    }
    std::cout << "killed " << kills << " of " << runs << " runs (" << killsAfterTheWin << " after the win was committed, " << lockedWhileStopped
              << " while the store file was being set up, " << inFlightCommitsKept << " one commit on from what readers saw); " << checksPassed << " passed every check\n";
    EXPECT_EQ(kills, wantedKills);
    EXPECT_EQ(checksPassed, kills);
}

} // namespace
