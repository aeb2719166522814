/*
 * Tests a preference store that encrypts its values in an SQLite file and keeps the key in a
 * separate file beside it. The helpers go round the store: they read raw bytes and permissions,
 * and run SQL on the file to damage what a closed store has written. A test usually writes a
 * folder, changes something in it, opens a new store there and checks both what it returns and
 * what it logs. Values that cannot be decrypted must look absent, and a store that cannot use its
 * folder still works in memory.
 */
#include "engine/SecurePreferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Log.h"
#include "engine/support/TempFolder.h"

using namespace zolt::engine;
using zolt::test::TempFolder;

namespace {

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, which is why a search for text that must be absent first checks that something was read.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Strips the file type and keeps the nine permission bits: 0100600 for a regular file becomes
// 0600. If stat fails, the zeroed struct makes the result 0.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 0777;
}

// Runs one statement with `blob` bound as ?1 on the store's file.
void Exec(const std::filesystem::path& file, const char* sql, const std::string& blob = {}) {
    sqlite3* db = nullptr;
    // A failing ASSERT leaves this helper but not the test that called it; the test goes on with
    // the failure recorded.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Statements without a ?1 skip the binding, so the blob argument can be left out for them.
    if (sqlite3_bind_parameter_count(s) > 0)
        sqlite3_bind_blob(s, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    // SQLITE_DONE is what a statement without result rows returns. A SELECT that finds a row would
    // fail here.
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// Returns the stored bytes as they are, still encrypted, or an empty string when the key has no
// row. The bytes are copied before sqlite3_finalize, which ends the life of the column pointer.
std::string SealedValue(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_TRANSIENT);
    std::string value;
    if (sqlite3_step(s) == SQLITE_ROW)
        value.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                     static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

// Distinctive enough that finding it in the file or in a log line means that the value itself
// leaked.
constexpr const char* kSecret = "access-token-3f9a77c1";

// A temporary folder with the paths of the store's two files. Each test or case makes its own, so
// damage done in one does not reach the next.
struct SecureFolder {
    TempFolder dir;
    std::filesystem::path File() const { return dir / SecurePreferenceStore::kFileName; }
    std::filesystem::path KeyFile() const { return dir / SecurePreferenceStore::kKeyFileName; }

    // The store is a local, so it is closed on return and the helpers can then work on the files.
    // "other" exists to supply a second sealed value that can be moved under a different key.
    void Write() {
        SecurePreferenceStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        store.SetString("newUid", kSecret);
        store.SetString("other", "another secret value");
        store.SetInt("count", -42);
        store.SetFloat("ratio", 0.75f);
        ASSERT_TRUE(store.Save());
    }
};

}  // namespace

TEST(SecurePreferences, ValuesAreSealedOnDiskAndOpenAgain) {
    SecureFolder f;
    f.Write();
    // Closed: the WAL is folded into the main file, which is all there is to read.
    std::string bytes = ReadBytes(f.File());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(kSecret), std::string::npos);
    EXPECT_EQ(bytes.find("another secret"), std::string::npos);
    EXPECT_EQ(ModeOf(f.KeyFile()), 0600u);
    // The key is stored as 32 raw bytes, the length that the replacement key below also has to
    // have.
    EXPECT_EQ(ReadBytes(f.KeyFile()).size(), 32u);

    SecurePreferenceStore store;
    ASSERT_TRUE(store.Open(f.dir.path()));
    EXPECT_EQ(store.GetString("newUid"), kSecret);
    EXPECT_EQ(store.GetInt("count"), -42);
    EXPECT_EQ(store.GetFloat("ratio"), 0.75f);
    EXPECT_EQ(store.GetInt("newUid", 9), 9);  // wrong kind: the default, no complaint
    EXPECT_EQ(store.GetString("absent", "d"), "d");
    EXPECT_TRUE(store.HasKey("count"));

    // The same value sealed twice differs: a fresh nonce each time.
    std::string first = SealedValue(f.File(), "newUid");
    store.SetString("newUid", kSecret);
    ASSERT_TRUE(store.Save());
    // The saved value did not change, yet Save() wrote the row again with new bytes. The raw read
    // goes through a second connection while the store is still open.
    EXPECT_NE(SealedValue(f.File(), "newUid"), first);

    store.DeleteKey("count");
    store.DeleteAll();
    // DeleteAll() takes effect in the open store at once; no Save() comes before this check.
    EXPECT_FALSE(store.HasKey("newUid"));
}

TEST(SecurePreferences, AValueThatDoesNotOpenReadsAsAbsentAndIsLoggedWithoutIt) {
    // One way of damaging the closed store's files, with the name that SCOPED_TRACE prints when a
    // check fails.
    struct Case {
        const char* name;
        std::function<void(SecureFolder&)> spoil;
    };
    const Case cases[] = {
        {"a flipped byte",
         [](SecureFolder& f) {
             std::string v = SealedValue(f.File(), "newUid");
             // Flips a single bit in the middle of the sealed value.
             v[v.size() / 2] ^= 0x01;
             Exec(f.File(), "UPDATE preferences SET value = ?1 WHERE key = 'newUid'", v);
         }},
        {"truncated",
         [](SecureFolder& f) {
             std::string v = SealedValue(f.File(), "newUid").substr(0, 20);
             Exec(f.File(), "UPDATE preferences SET value = ?1 WHERE key = 'newUid'", v);
         }},
        {"moved from another key",
         [](SecureFolder& f) {
             // These bytes are intact and were sealed with the same key file. They must still be
             // refused, because a sealed value belongs to the name it was stored under.
             std::string v = SealedValue(f.File(), "other");
             Exec(f.File(), "UPDATE preferences SET value = ?1 WHERE key = 'newUid'", v);
         }},
        {"stored as a plain number",
         [](SecureFolder& f) {
             // A row that was never sealed must not be accepted as a value either.
             Exec(f.File(), "UPDATE preferences SET kind = 0, value = 5 WHERE key = 'newUid'");
         }},
        {"another key file",
         [](SecureFolder& f) {
             std::filesystem::remove(f.KeyFile());
             // This key has the right length and private permissions, so it is not replaced on
             // opening; the mismatch shows when a value is decrypted.
             std::ofstream(f.KeyFile(), std::ios::binary) << std::string(32, 'k');
             ::chmod(f.KeyFile().c_str(), 0600);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecureFolder f;
        f.Write();
        c.spoil(f);
        // Starts before the store opens, so that messages from Open() are captured too.
        LogCapture log;
        SecurePreferenceStore store;
        store.Open(f.dir.path());
        EXPECT_FALSE(store.HasKey("newUid"));
        EXPECT_EQ(store.GetString("newUid", "absent"), "absent");
        // HasKey and GetString have both met the damaged value by now, and the count is still one.
        EXPECT_EQ(log.Count("\"newUid\" does not open"), 1u);  // once, not at every read
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kSecret), std::string::npos);
        // The store stays usable: a new value replaces the spoiled one.
        store.SetString("newUid", "fresh");
        EXPECT_EQ(store.GetString("newUid"), "fresh");
    }
}

TEST(SecurePreferences, TheKeyFileIsKeptPrivateAndABrokenOneReplaced) {
    {
        SecureFolder f;
        f.Write();
        ::chmod(f.KeyFile().c_str(), 0644);
        LogCapture log;
        SecurePreferenceStore store;
        ASSERT_TRUE(store.Open(f.dir.path()));
        // Opening tightens 0644 back to 0600 and reports it, but keeps the key, so the old values
        // still open.
        EXPECT_EQ(ModeOf(f.KeyFile()), 0600u);
        EXPECT_TRUE(log.Contains("was open to others"));
        EXPECT_EQ(store.GetString("newUid"), kSecret);
    }
    {
        SecureFolder f;
        // Five bytes instead of 32, so it cannot serve as a key.
        std::ofstream(f.KeyFile(), std::ios::binary) << "short";
        LogCapture log;
        SecurePreferenceStore store;
        ASSERT_TRUE(store.Open(f.dir.path()));
        EXPECT_TRUE(log.Contains("is not a key"));
        // The unusable file is renamed rather than deleted, and a new private key takes its place.
        EXPECT_TRUE(std::filesystem::exists(f.KeyFile().string() + ".bad"));
        EXPECT_EQ(ReadBytes(f.KeyFile()).size(), 32u);
        EXPECT_EQ(ModeOf(f.KeyFile()), 0600u);
    }
}

TEST(SecurePreferences, WithoutAKeyFileValuesLastForTheRunOnly) {
    TempFolder dir;
    // An ordinary file at the path handed to Open() means that no folder can exist there.
    std::ofstream(dir / "occupied") << "a file where the folder should be";
    LogCapture log;
    SecurePreferenceStore store;
    EXPECT_FALSE(store.Open(dir / "occupied"));
    store.SetString("newUid", kSecret);
    EXPECT_EQ(store.GetString("newUid"), kSecret);
    // Open() and Save() both report the failure by returning false, while setting and reading
    // values in between works as usual.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("memory only"));
}

TEST(SecurePreferences, TheSharedStoreKeepsTheInstallId) {
    TempFolder dir;
    ASSERT_TRUE(SecurePreferences::Open(dir.path()));
    EXPECT_FALSE(SecurePreferences::HasKey("newUid"));
    SecurePreferences::SetString("newUid", kSecret);
    EXPECT_TRUE(SecurePreferences::Save());
    // Closing and opening again makes the next read come from disk. The shared store is one for
    // the process, so the test also closes it at the end, before the temporary folder goes away.
    SecurePreferences::Close();
    ASSERT_TRUE(SecurePreferences::Open(dir.path()));
    EXPECT_EQ(SecurePreferences::GetString("newUid"), kSecret);
    SecurePreferences::Close();
}
