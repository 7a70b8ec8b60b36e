/*
 * Damages or blocks the store's file in various ways, opens the store on it and checks what
 * becomes of the file and the game. Three outcomes are told apart. A file that cannot be read as a
 * store is moved aside under a new name and an empty store takes its place. An intact file that
 * cannot be opened stays untouched, and one held by another running copy stays with that copy; in
 * both cases the run keeps its saves in memory.
 */
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/save_folder.h"
#include "store_test_support.h"
#include "support/run_executable.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;
using store_testing::StoreTest;

// Read in binary so that comparisons are byte for byte on every platform.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void overwrite(const std::filesystem::path& path, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the existing content; an output stream alone
    // would empty the file. The file must already exist.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Every file of the folder whose name marks it as a moved-aside store.
std::vector<std::filesystem::path> damagedFiles(const std::filesystem::path& folder) {
    // The order in which a directory is walked is unspecified, so callers may count the result but
    // not rely on which file comes first.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("store.damaged-") && entry.path().extension() == ".sqlite3") found.push_back(entry.path());
    return found;
}

/// Ways a store file gets damaged, each applied to a file holding a few hundred entries.
struct Damage {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*apply)(const std::filesystem::path& file);
};

// The header case starts at byte 16, behind the text by which SQLite knows its files, so that mark
// stays intact. The page case covers bytes 12288 to 16383, and the entries case 500 bytes from
// 15288, within the same page.
const Damage damages[] = {
    {"not a database at all", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "these are not the saves you are looking for"; }},
    {"cut off half way", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
    {"a page scribbled over", [](const std::filesystem::path& file) { overwrite(file, std::string(4096, '\x5a'), 3 * 4096); }},
    {"entries scribbled over", [](const std::filesystem::path& file) { overwrite(file, std::string(500, '\x5a'), 3 * 4096 + 3000); }},
    {"a header scribbled over", [](const std::filesystem::path& file) { overwrite(file, std::string(64, '\x01'), 16); }},
};

class DamagedStoreTest : public StoreTest, public testing::WithParamInterface<Damage> {
protected:
    /// A store of many entries, closed, so that all of it sits in the main file.
    void WriteStore() {
        ASSERT_TRUE(KeyValueStore::Open(folder.path()));
        // 400 values of 40 letters make 16000 bytes, over 18000 with their keys, which is more
        // than the 16384 at which the farthest scribble ends.
        for (int i = 0; i < 400; ++i) KeyValueStore::SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
        KeyValueStore::Close();
        KeyValueStore::UseMemoryOnly();
    }
};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheGameStartsWithAnEmptyStore) {
    WriteStore();
    GetParam().apply(storeFile());
    // Taken after the damage and before Open, which moves the file away.
    const std::string damagedBytes = contentsOf(storeFile());
    Log::Clear();

    EXPECT_TRUE(KeyValueStore::Open(folder.path()));
    EXPECT_TRUE(KeyValueStore::Entries().empty());
    ASSERT_EQ(Log::count(), 1u);
    EXPECT_EQ(Log::lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(Log::Contains("is damaged"));
    EXPECT_TRUE(Log::Contains("the game starts with an empty store"));

    const auto moved = damagedFiles(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(Log::Contains(moved[0].string()));
    // The moved file holds the very bytes it had, so nothing was repaired or cut, and a player's
    // saves might still be recovered from it.
    EXPECT_EQ(contentsOf(moved[0]), damagedBytes);

    KeyValueStore::SetInt("lives", 3);
    // The new store must be a lasting one: its value survives a reopening, and the log gains no
    // second line.
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("lives"), 3);
    EXPECT_EQ(Log::count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, testing::ValuesIn(damages), [](const auto& info) {
    // GoogleTest wants names of letters, digits and underscores, so "cut off half way" becomes
    // "cut_off_half_way". The cast is needed because isalnum is undefined for negative values.
    std::string name;
    for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

using DamagedStoreNamingTest = StoreTest;

TEST_F(DamagedStoreNamingTest, ASecondDamagedFileNeverReplacesTheFirst) {
    for (int time = 0; time < 2; ++time) {
        // The two rounds write different texts, so the comparison at the end fails if one move
        // overwrote or repeated the other.
        std::ofstream(storeFile(), std::ios::trunc) << "damaged " << time;
        ASSERT_TRUE(KeyValueStore::Open(folder.path()));
        KeyValueStore::UseMemoryOnly();
    }
    const auto moved = damagedFiles(folder.path());
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NE(contentsOf(moved[0]), contentsOf(moved[1]));
}

TEST_F(DamagedStoreNamingTest, ADatabaseThatIsNoStoreIsNotTakenOver) {
    struct Case {
        const char* sql;
        const char* reason;
    };
    // The first case leaves SQLite's user_version at its default of 0 and adds a foreign table,
    // the second has a known version but no table, and the third a version the store does not
    // know.
    const Case cases[] = {
        {"CREATE TABLE photos (id INTEGER)", "it is a database of something else"},
        {"PRAGMA user_version = 1", "its table of entries is missing"},
        {"PRAGMA user_version = 7", "it has the unknown format version 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Log::Clear();
        {
            // The inner block ends this connection's life before the store opens the same file.
            SqliteDatabase other;
            std::string error;
            ASSERT_TRUE(CreateOwnerOnlyFile(storeFile(), error));
            ASSERT_EQ(other.Open(storeFile()), SQLITE_OK);
            ASSERT_EQ(other.Execute(c.sql), SQLITE_OK);
        }
        EXPECT_TRUE(KeyValueStore::Open(folder.path()));
        EXPECT_EQ(Log::count(), 1u);
        EXPECT_TRUE(Log::Contains(c.reason)) << Log::lines()[0].text;
        KeyValueStore::UseMemoryOnly();
        // Removes the empty store that Open has just made, so the next case starts without a file.
        // The ones moved aside stay, which gives three at the end.
        std::filesystem::remove(storeFile());
    }
    EXPECT_EQ(damagedFiles(folder.path()).size(), 3u);
}

using UnavailableStoreTest = DamagedStoreTest;

TEST_F(UnavailableStoreTest, AnIntactStoreWhoseJournalCannotBeOpenedIsLeftAsItIs) {
    WriteStore();
    const std::string intactBytes = contentsOf(storeFile());
    // A folder where SQLite expects its write-ahead log keeps it from opening the database, though
    // the main file is in order.
    std::filesystem::create_directory(folder / "store.sqlite3-wal");
    Log::Clear();

    // Unlike for a damaged file, Open returns false here, as no store on disk is in use.
    EXPECT_FALSE(KeyValueStore::Open(folder.path()));
    ASSERT_EQ(Log::count(), 1u);
    EXPECT_TRUE(Log::Contains("cannot be used (unable to open database file); this run keeps its saves in memory only")) << Log::lines()[0].text;
    EXPECT_TRUE(damagedFiles(folder.path()).empty());
    EXPECT_EQ(contentsOf(storeFile()), intactBytes);

    std::filesystem::remove(folder / "store.sqlite3-wal");
    Reopen();
    EXPECT_EQ(KeyValueStore::Entries().size(), 400u);
}

TEST_F(UnavailableStoreTest, ASecondCopyOfTheGameOnTheSameFolderSaysItIsInUse) {
    ASSERT_TRUE(KeyValueStore::Open(folder.path()));
    KeyValueStore::SetInt("lives", 3);
    // Puts the value into the file before the second copy starts, so the last check can tell
    // whether that copy changed it.
    KeyValueStore::Save();
    // The store is reached through static calls, one per process, so a second user of the folder
    // has to be a real second process.
    const auto second = testing_support::RunPlatformer("--headless --frames 1 --data " + testing_support::ShippedDataFolder().string() +
                                                       " --save-dir " + folder.path().string());
    // A folder in use is no failure: the second copy runs its one frame and ends normally.
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("the save folder '" + folder.path().string() +
                                 "' is in use by another copy of the game; this run keeps its saves in memory only"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(FileEntry("lives"), "integer 3");
}

} // namespace
