#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store_frame_flush.h"
#include "store_test_support.h"

namespace {

using namespace platform;
using store_testing::StoreTest;

using KeyValueStoreTest = StoreTest;

/// Another copy of the game in the middle of a write to the store file: until it ends, the
/// file cannot be written (as on a full disk).
void BeginWriteInAnotherGame(SqliteDatabase& otherGame, const std::filesystem::path& file) {
    ASSERT_EQ(otherGame.Open(file), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first write. The lock lasts until this connection ends the transaction or closes, so the
    // caller keeps otherGame alive for as long as the file must stay blocked.
    ASSERT_EQ(otherGame.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
}

// Masks the mode down to its nine permission bits, so the file type bits don't disturb a
// comparison with 0600 or 0700. A path that cannot be examined gives 0, which fails those
// comparisons.
mode_t permissionsOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 0777;
}

TEST_F(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    // The quote would end an SQL literal if the key were pasted into a statement; reading the
    // entry back shows that it was treated as data.
    const std::string awkwardKey = "x'); DROP TABLE entries; --";
    KeyValueStore::SetInt("lives", 3);
    KeyValueStore::SetInt("lowest", std::numeric_limits<int>::min());
    KeyValueStore::SetInt("highest", std::numeric_limits<int>::max());
    KeyValueStore::SetFloat("volume", 0.1f);
    KeyValueStore::SetFloat("far", std::numeric_limits<float>::infinity());
    KeyValueStore::SetString("name", "Zoë \"the\" ninja");
    KeyValueStore::SetString("empty", "");
    // The explicit length keeps the embedded nul: 3 + 1 + 6 = 10 characters. Built from the
    // literal alone, the string would end after "nul".
    KeyValueStore::SetString(awkwardKey, std::string("nul\0inside", 10));
    KeyValueStore::SetInt("replaced", 1);
    // A key has one entry whatever its kind, so the text takes the int's place and the nine
    // distinct keys set here give nine entries below.
    KeyValueStore::SetString("replaced", "now a text");
    KeyValueStore::Close();

    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("lives"), 3);
    EXPECT_EQ(KeyValueStore::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(KeyValueStore::GetInt("highest"), std::numeric_limits<int>::max());
    // Exact equality is right here: SQLite keeps reals as doubles, and a float widened to a double
    // and narrowed again is unchanged.
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.1f);
    EXPECT_EQ(KeyValueStore::GetFloat("far"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(KeyValueStore::GetString("name"), "Zoë \"the\" ninja");
    EXPECT_TRUE(KeyValueStore::HasKey("empty"));
    EXPECT_EQ(KeyValueStore::GetString(awkwardKey), std::string("nul\0inside", 10));
    EXPECT_EQ(KeyValueStore::GetString("replaced"), "now a text");
    EXPECT_EQ(KeyValueStore::Entries().size(), 9u);
    EXPECT_EQ(Log::count(), 0u);
}

// Each slot keeps its own entries, the shared ones are the same in all, and the chosen slot
// holds after reopening; what the store held before slots is slot 1's.
TEST_F(KeyValueStoreTest, SlotsKeepTheirOwnEntriesAndShareTheOptions) {
    KeyValueStore::ShareAmongSlots("option.");
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    KeyValueStore::SetInt("coins", 10);
    KeyValueStore::SetInt("option.volume", 5);
    KeyValueStore::UseSlot(2);
    EXPECT_FALSE(KeyValueStore::HasKey("coins")) << "a new slot starts empty";
    EXPECT_EQ(KeyValueStore::GetInt("option.volume"), 5) << "options are shared";
    KeyValueStore::SetInt("coins", 20);
    KeyValueStore::SetInt("option.volume", 7);
    KeyValueStore::Close();

    Reopen();
    EXPECT_EQ(KeyValueStore::slot(), 2) << "the slot chosen holds at the next start";
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 20);
    const struct {
        int slot;
        int coins;
    } cases[] = {{1, 10}, {2, 20}, {3, 0}};
    for (const auto& c : cases) {
        KeyValueStore::UseSlot(c.slot);
        EXPECT_EQ(KeyValueStore::GetInt("coins"), c.coins) << c.slot;
        EXPECT_EQ(KeyValueStore::GetInt("option.volume"), 7) << c.slot;
        EXPECT_EQ(KeyValueStore::SlotHasEntries(c.slot), c.coins != 0) << c.slot;
    }
    KeyValueStore::UseSlot(2);
    EXPECT_EQ(KeyValueStore::Entries().size(), 3u) << "coins, the option and the slot chosen";
    EXPECT_EQ(KeyValueStore::Entries(1).front().key, "coins");

    KeyValueStore::DeleteSlot(1);
    KeyValueStore::Close();
    Reopen();
    EXPECT_FALSE(KeyValueStore::SlotHasEntries(1));
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 20) << "other slots keep theirs";
    EXPECT_EQ(KeyValueStore::GetInt("option.volume"), 7) << "and the options stay";

    KeyValueStore::UseSlot(0);
    EXPECT_EQ(KeyValueStore::slot(), 2);
    EXPECT_TRUE(Log::Contains("there is no save slot 0"));
}

TEST_F(KeyValueStoreTest, ReadingAnotherKindGivesTheDefaultInMemoryAndAfterReopening) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    KeyValueStore::SetInt("int", 5);
    KeyValueStore::SetFloat("float", 3.0f);
    KeyValueStore::SetString("text", "5");
    // The first pass reads the values just set, the second the ones loaded from the file, so the
    // kind has to be stored along with the value.
    for (const bool reopened : {false, true}) {
        if (reopened) Reopen();
        SCOPED_TRACE(reopened ? "after reopening" : "in memory");
        EXPECT_EQ(KeyValueStore::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(KeyValueStore::GetString("int", "none"), "none");
        EXPECT_EQ(KeyValueStore::GetInt("float", -1), -1);
        EXPECT_EQ(KeyValueStore::GetString("float", "none"), "none");
        EXPECT_EQ(KeyValueStore::GetInt("text", -1), -1);
        EXPECT_EQ(KeyValueStore::GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(KeyValueStore::GetInt("missing", 7), 7);
        EXPECT_EQ(KeyValueStore::GetInt("int", -1), 5);
        EXPECT_EQ(KeyValueStore::GetFloat("float", -1.0f), 3.0f);
        EXPECT_EQ(KeyValueStore::GetString("text", "none"), "5");
    }
    EXPECT_EQ(FileEntry("int"), "integer 5");
    // 3.0 is a whole number, so the column's type is all that tells it from an int 3 when the file
    // is read again.
    EXPECT_EQ(FileEntry("float"), "real 3.0");
    EXPECT_EQ(FileEntry("text"), "text 5");
}

TEST_F(KeyValueStoreTest, DeletionsReachTheFile) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    KeyValueStore::SetInt("kept", 1);
    KeyValueStore::SetInt("deleted", 2);
    // Puts both entries in the file first, so the deletion has to remove a stored row and not just
    // drop a pending change.
    KeyValueStore::Save();
    KeyValueStore::DeleteKey("deleted");
    Reopen();
    EXPECT_TRUE(KeyValueStore::HasKey("kept"));
    EXPECT_FALSE(KeyValueStore::HasKey("deleted"));

    // The old row and the new entry change in the same write: "kept" must go and "after", set
    // later, must stay.
    KeyValueStore::DeleteAll();
    KeyValueStore::SetInt("after", 3);
    Reopen();
    ASSERT_EQ(KeyValueStore::Entries().size(), 1u);
    EXPECT_EQ(KeyValueStore::GetInt("after"), 3);
}

TEST_F(KeyValueStoreTest, WritesReachTheFileAtTheEndOfTheFrameOrAtSave) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    engine->AddModule(std::make_unique<StoreFrameFlush>());
    KeyValueStore::SetInt("score", 10);
    KeyValueStore::SetInt("score", 11);
    // FileEntry() reads through its own connection and so sees committed data alone; nullopt means
    // the change is still pending. Of the two pending values the later one, 11, is what the
    // frame's end writes.
    EXPECT_EQ(FileEntry("score"), std::nullopt);
    RunFrames(1);
    EXPECT_EQ(FileEntry("score"), "integer 11");

    KeyValueStore::SetString("name", "Ada");
    EXPECT_EQ(FileEntry("name"), std::nullopt);
    KeyValueStore::Save();
    EXPECT_EQ(FileEntry("name"), "text Ada");
}

TEST_F(KeyValueStoreTest, TheFileAndItsFolderAreTheOwnersOnly) {
    // Neither level exists yet, so Open() has to create the folders before it can set their
    // permissions.
    const auto saves = folder / "nested" / "saves";
    ASSERT_TRUE(KeyValueStore::Open(saves));
    KeyValueStore::SetInt("lives", 3);
    KeyValueStore::Save();
    EXPECT_EQ(permissionsOf(saves), 0700u);
    EXPECT_EQ(permissionsOf(saves / std::string(KeyValueStore::fileName)), 0600u);
    // SQLite's write-ahead log holds recently written entries, so it needs the same protection as
    // the main file. It is checked while the store is open, since SQLite normally removes it when
    // the last connection closes.
    EXPECT_EQ(permissionsOf(saves / (std::string(KeyValueStore::fileName) + "-wal")), 0600u);
    EXPECT_EQ(KeyValueStore::folder(), saves);
}

TEST_F(KeyValueStoreTest, NaNIsRefusedAndTheEntryStays) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    KeyValueStore::SetFloat("speed", 2.5f);
    // SQLite turns a bound NaN into NULL, which could not be read back as a real; the store has to
    // refuse it before it replaces 2.5.
    KeyValueStore::SetFloat("speed", std::nanf(""));
    EXPECT_EQ(KeyValueStore::GetFloat("speed"), 2.5f);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetFloat("speed"), 2.5f);
}

TEST_F(KeyValueStoreTest, AFailedSaveKeepsTheChangesUntilTheFileCanBeWritten) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    SqliteDatabase otherGame;
    BeginWriteInAnotherGame(otherGame, storeFile());

    KeyValueStore::SetInt("lives", 3);
    KeyValueStore::Save();
    KeyValueStore::SetInt("coins", 9);
    KeyValueStore::Save();
    // Two saves failed but one line was logged, so a file that stays blocked does not fill the log
    // with repeats.
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("cannot be written (database is locked)"));

    ASSERT_EQ(otherGame.Execute("ROLLBACK"), SQLITE_OK);
    // Nothing was set since the last failure, so this save succeeds in writing both entries only
    // if the failed ones left them pending.
    KeyValueStore::Save();
    EXPECT_EQ(FileEntry("lives"), "integer 3");
    EXPECT_EQ(FileEntry("coins"), "integer 9");
}

TEST_F(KeyValueStoreTest, ChangesThatCannotBeWrittenAtCloseAreNamedInOneErrorLine) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    SqliteDatabase otherGame;
    BeginWriteInAnotherGame(otherGame, storeFile());
    KeyValueStore::SetInt("lives", 3);
    KeyValueStore::SetString("name", "Tarn");
    KeyValueStore::Close();
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 2u) << "the failed write, then what it loses";
    EXPECT_TRUE(Log::Contains("cannot be written as the game closes; not saved: 'lives', 'name'"));
    ASSERT_EQ(otherGame.Execute("ROLLBACK"), SQLITE_OK);
}

TEST_F(KeyValueStoreTest, WithoutAFolderTheStoreLivesInMemory) {
    // An empty path makes Open() return false with one error line, yet setting and reading go on
    // working from memory.
    EXPECT_FALSE(KeyValueStore::Open({}));
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    KeyValueStore::SetInt("lives", 3);
    KeyValueStore::Save();
    EXPECT_EQ(KeyValueStore::GetInt("lives"), 3);
    EXPECT_FALSE(KeyValueStore::isPersistent());
}

} // namespace
