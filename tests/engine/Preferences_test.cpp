/*
 * Exercises a key-value store that keeps its values in memory and writes them to an SQLite file on
 * Save or Close. To learn what really reached the disk, the tests open a second store on the same
 * folder or read the file through a separate SQLite connection. The later tests damage the file,
 * replace it, make its folder read-only or kill the writing process, and check what the store
 * still offers and what it logs. In the failure cases the values stay usable in memory while Save
 * returns false.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/support/TempFolder.h"
#include "support/ReadOnlyFolder.h"

using namespace zolt::engine;
using zolt::test::ReadOnlyFolder;
using zolt::test::TempFolder;

namespace {

// Runs `sql` on the file with a connection of its own; the first column of the first row.
std::string Query(const std::filesystem::path& file, const char* sql) {
    // Gives back the text of the value, SQLite's error message, or "<no row>" when there is no
    // row, when the value is NULL or when the file can't be opened. A failed statement therefore
    // shows up as a readable mismatch in the calling test. Without the CREATE flag, a missing file
    // is not made by looking at it.
    sqlite3* db = nullptr;
    std::string result = "<no row>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
            result = sqlite3_errmsg(db);
        else if (int rc = sqlite3_step(s); rc == SQLITE_ROW && sqlite3_column_text(s, 0))
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            result = sqlite3_errmsg(db);
        // When the prepare failed the statement is still null, which sqlite3_finalize accepts as a
        // no-op.
        sqlite3_finalize(s);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths.
    sqlite3_close(db);
    return result;
}

std::filesystem::path FileIn(const TempFolder& dir) {
    return dir / PreferenceStore::kFileName;
}

}  // namespace

TEST(Preferences, EveryKindRoundTripsThroughTheFile) {
    TempFolder dir;
    // The length is given because construction from a plain C string would stop at the zero byte
    // and keep just "a".
    const std::string withNul("a\0b", 3);
    const std::string sqlText = "x'); DROP TABLE preferences; --";
    {
        // The block ends the first store's life before the second opens, so the values below can
        // only come from the file.
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("half", 1.5f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("empty", "");
        store.SetString("nul", withNul);
        store.SetString("utf8", "Zürich 東京");
        store.SetString(sqlText, sqlText);  // keys and values are bound, never spliced into SQL
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("half"), 1.5f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // A default of 1 tells a stored NaN from a lost key. SQLite turns a NaN bound as a double into
    // NULL, which makes this the float most easily lost on the way.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
    EXPECT_TRUE(store.HasKey("empty"));
    // The default differs from the stored text, so an empty string is not taken for a missing key.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_EQ(store.GetString("utf8"), "Zürich 東京");
    EXPECT_EQ(store.GetString(sqlText), sqlText);
    EXPECT_EQ(store.KindOf("half"), PreferenceKind::Float);
    // WAL mode is recorded in the database file, so a separate connection reports it too.
    EXPECT_EQ(Query(FileIn(dir), "PRAGMA journal_mode"), "wal");
}

TEST(Preferences, MissingKeysAndOtherKindsGiveTheDefault) {
    TempFolder dir;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.KindOf("absent"), std::nullopt);

    store.SetInt("n", 3);
    store.SetString("s", "12");
    // The key exists as an int, and 3 would fit a float, but a getter of another kind does not
    // convert: it returns the caller's default.
    EXPECT_EQ(store.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);  // no parsing of texts as numbers
    // A Set of another kind replaces the value and its kind.
    store.SetFloat("n", 0.25f);
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetFloat("n"), 0.25f);
}

TEST(Preferences, DeletionsReachTheFileOnSave) {
    TempFolder dir;
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");
        // Deleting a key that does not exist is no error, and the Save after it still succeeds.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        // The wipe has to be written before the values set after it. In the opposite order "after"
        // would be deleted along with the old rows, and the count below would be 0, not 1.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        store.SetString("after", "kept");  // written after the wipe in the same Save
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetString("after"), "kept");
    EXPECT_EQ(Query(FileIn(dir), "SELECT count(*) FROM preferences"), "1");
}

TEST(Preferences, ChangesAreVisibleAtOnceAndReachTheFileOnSaveOrClose) {
    TempFolder dir;
    PreferenceStore writer;
    ASSERT_TRUE(writer.Open(dir.path()));
    writer.SetString("flag", "true");
    EXPECT_EQ(writer.GetString("flag"), "true");
    // The count is 0 and not an SQLite error, so Open has already created the table while the
    // value itself waits in memory for Save.
    EXPECT_EQ(Query(FileIn(dir), "SELECT count(*) FROM preferences"), "0");

    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(Query(FileIn(dir), "SELECT count(*) FROM preferences"), "1");

    writer.SetInt("later", 5);
    writer.Close();  // a clean close saves
    PreferenceStore reader;
    ASSERT_TRUE(reader.Open(dir.path()));
    EXPECT_EQ(reader.GetInt("later"), 5);
}

TEST(Preferences, AKilledProcessLeavesTheSavedValuesReadable) {
    TempFolder dir;
    // Several rounds on the same file, each child killed at another point of its Save loop, and
    // with values large enough that the WAL is checkpointed now and then.
    int lastSaved = 0;
    // The parent kills the child after 150, 220 and 290 reported saves.
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            PreferenceStore store;
            // The child leaves through _exit, so it never returns into the test runner and runs
            // none of the parent's exit handlers. The different codes tell which step failed.
            if (!store.Open(dir.path())) ::_exit(2);
            store.SetString("saved", "before the kill");
            // Counting goes on from the value the previous round left in the file, which is why
            // the count must grow from round to round.
            int i = store.GetInt("count");
            if (!store.Save()) ::_exit(3);
            for (;;) {
                ++i;
                store.SetInt("count", i);
                // Forty keys of 16000 characters are rewritten in turn, so the log keeps growing
                // while the set of keys stays bounded.
                store.SetString("filler" + std::to_string(i % 40),
                                std::string(16000, char('a' + i % 26)));
                if (!store.Save()) ::_exit(4);
                // The number is sent after Save has returned, so whatever the parent reads has
                // already been saved.
                if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
            }
        }
        ::close(fds[1]);
        // The parent has closed its own copy of the write end. Otherwise read would wait forever
        // if the child died early, instead of returning 0 and ending the loop.
        int reported = 0, got = 0;
        while (got < 150 + 70 * round &&
               ::read(fds[0], &reported, sizeof reported) == sizeof reported)
            ++got;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(fds[0]);
        // A child that gave up through _exit did not end by a signal, so its status fails here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        // This is the first connection after the kill, so it is the one that recovers the log the
        // child left behind.
        EXPECT_EQ(Query(FileIn(dir), "PRAGMA integrity_check"), "ok");
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_EQ(store.GetString("saved"), "before the kill");
        int count = store.GetInt("count");
        // The child may have finished more saves between the last report read and the kill, so the
        // stored count can be ahead but not behind.
        EXPECT_GE(count, reported);  // every Save that returned is on disk
        EXPECT_GT(count, lastSaved);
        lastSaved = count;
    }
}

TEST(Preferences, AFileThatIsNotADatabaseIsMovedAsideAndAFreshOneStarted) {
    TempFolder dir;
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Open looks at it.
    std::ofstream(FileIn(dir)) << "this is not a database, just text that happens to be here";
    LogCapture log;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    EXPECT_TRUE(log.Contains("moved the unreadable"));
    EXPECT_TRUE(std::filesystem::exists(FileIn(dir).string() + ".corrupt"));
    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Query(FileIn(dir), "SELECT value FROM preferences WHERE key = 'fresh'"), "1");
}

TEST(Preferences, EntriesOfUnknownShapeAreDroppedAndTheRestKept) {
    TempFolder dir;
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        store.SetInt("good", 4);
        store.SetInt("big", 0);
        ASSERT_TRUE(store.Save());
    }
    // The columns are key, kind and value. Kind 9 is unknown, 'seven' is text under an integer
    // kind, and 9999999999 is above the int maximum of 2147483647, so three different checks are
    // met.
    Query(FileIn(dir), "INSERT INTO preferences VALUES('odd', 9, 1)");
    Query(FileIn(dir), "INSERT INTO preferences VALUES('intAsText', 0, 'seven')");
    Query(FileIn(dir), "UPDATE preferences SET value = 9999999999 WHERE key = 'big'");
    LogCapture log;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    EXPECT_EQ(store.GetInt("good"), 4);
    for (const char* key : {"odd", "intAsText", "big"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(key)) << key;
    }
}

TEST(Preferences, AFolderThatCannotBeMadeLeavesAWorkingMemoryStore) {
    TempFolder dir;
    // A regular file already has the folder's name, so the folder can't be created.
    std::ofstream(dir / "occupied") << "a file where the folder should be";
    LogCapture log;
    PreferenceStore store;
    EXPECT_FALSE(store.Open(dir / "occupied"));
    EXPECT_FALSE(store.IsOpen());
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("in memory only"));
}

TEST(Preferences, AStoreReplacedOrWrittenOverWhileOpenTakesNoSave) {
    // The two cases differ in what gives them away: the first leaves a valid database that is a
    // different file, the second leaves the same file with ruined contents.
    struct Case {
        const char* what;
        void (*damage)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"another file renamed over it",
         [](const std::filesystem::path& file) {
             const std::filesystem::path other = file.string() + ".other";
             {
                 PreferenceStore foreign;
                 ASSERT_TRUE(foreign.Open(other.parent_path(), other.filename().string()));
                 foreign.SetInt("k", 1);
                 ASSERT_TRUE(foreign.Save());
             }
             std::filesystem::rename(other, file);
         }},
        {"its first 8 KB written over in place",
         [](const std::filesystem::path& file) {
             // Opening for both reading and writing keeps the file and its length; output alone
             // would truncate it.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             const std::string junk(8192, '\x5a');
             out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        store.SetString("newUid", "kept");
        ASSERT_TRUE(store.Save());
        // The checkpoint moves the saved pages into the main file and empties the log, so the
        // damage hits the data itself. The "0" is SQLite's busy column: nothing blocked the
        // checkpoint.
        EXPECT_EQ(Query(FileIn(dir), "PRAGMA wal_checkpoint(TRUNCATE)"), "0");
        c.damage(FileIn(dir));
        LogCapture log;
        store.SetInt("after", 1);
        EXPECT_FALSE(store.Save());
        store.SetInt("after", 2);
        EXPECT_FALSE(store.Save());
        // Two saves failed, but the problem is logged once, so a game that saves often does not
        // flood its log.
        EXPECT_EQ(log.Count("is no longer the file that was opened"), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(store.GetInt("after"), 2);  // still there for this run
    }
}

TEST(Preferences, AStoreThatCannotBeWrittenIsReadAsStored) {
    TempFolder dir;
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        store.SetString("newUid", "the installation");
        store.SetInt("n", 7);
        ASSERT_TRUE(store.Save());
    }
    LogCapture log;
    PreferenceStore store;
    {
        // The folder is read-only just for this block; the reopening below needs it writable
        // again.
        ReadOnlyFolder readOnly(dir.path());
        ASSERT_TRUE(store.Open(dir.path()));
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetString("newUid"), "the installation");
        EXPECT_EQ(store.GetInt("n"), 7);
        store.SetInt("n", 8);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("n"), 8);  // kept in memory for the run
    }
    EXPECT_EQ(log.Count("cannot be written"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The folder can be written again by now and n is still 8 in memory, yet Close must not write
    // it: the file keeps 7.
    store.Close();
    // Nothing of the run reached the file.
    ASSERT_TRUE(store.Open(dir.path()));
    EXPECT_FALSE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("n"), 7);
}

TEST(Preferences, TheSharedStoreOpensInThePersistentDataFolder) {
    TempFolder dir;
    DeviceSettings settings;
    settings.persistentDataPath = dir / "persistent";
    Device::Configure(settings);
    // Drops a shared store that may still be open on another folder, so the next call opens one
    // under the path just configured.
    Preferences::Close();
    Preferences::SetString("selectedLanguageChat", "language_English");
    EXPECT_TRUE(Preferences::Save());
    Preferences::Close();
    EXPECT_TRUE(std::filesystem::exists(dir / "persistent" / PreferenceStore::kFileName));
    // No Open comes between the Close and this read: the shared store opens itself on first use.
    EXPECT_EQ(Preferences::GetString("selectedLanguageChat"), "language_English");

    TempFolder other;
    ASSERT_TRUE(Preferences::Open(other.path()));
    EXPECT_FALSE(Preferences::HasKey("selectedLanguageChat"));
    // The store is closed before its folder is removed, and the device settings are reset so later
    // tests don't inherit this path.
    Preferences::Close();
    Device::Reset();
}
