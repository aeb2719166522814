/*
 * Keeps preferences in memory and writes them to one SQLite table on request. Opening checks the
 * file and loads its readable rows into `values`; from then on reads are answered from memory,
 * while a change goes to `values` at once and waits in `pending` until a save writes all changes
 * in one transaction. A corrupt file is moved aside for a new one, one that cannot be written is
 * loaded read-only, and if nothing can be opened the store works in memory alone. One mutex guards
 * this state, and closing saves first.
 */
#include "engine/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PrivateFile.h"

namespace zolt::engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Corrupt makes Open move the file aside and start a new one; Failed leaves the file where it is.
// A passing trouble such as a lock must therefore never count as Corrupt.
enum class OpenOutcome { Ok, Corrupt, Failed };

// How a file is opened: for writing, or only read (a folder or disk that takes no writes), first
// with its write-ahead log, then the main file alone when the log cannot even be made.
enum class OpenMode { Write, Read, ReadMainFile };

// The length is given because the header's 16th byte is a NUL, which a view made from the bare
// literal would leave out.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// A file name as an SQLite URI path: the characters that would end or escape it are escaped.
std::string UriOf(const std::filesystem::path& file, std::string_view query) {
    std::string uri = "file:";
    // Taken as unsigned so that bytes from 0x80 up compare and print as positive: `/d/50%#.db`
    // with `mode=ro` becomes `file:/d/50%25%23.db?mode=ro`.
    for (unsigned char c : file.string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f)
            uri += fmt::format("%{:02X}", c);
        else
            uri += static_cast<char>(c);
    }
    return uri + "?" + std::string(query);
}

bool IsCorruption(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB, 267, gives 11,
    // which is SQLITE_CORRUPT.
    int primary = code & 0xff;
    // SQLITE_ERROR on our own fixed statements means the file holds some other schema.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// Bound with its length, since a view need not end in a NUL; SQLITE_TRANSIENT makes SQLite copy
// the bytes before the call returns.
void BindKey(sqlite3_stmt* s, std::string_view key) {
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

// The state behind the store. Its methods expect the caller to hold `m`, except Get, which takes
// the lock itself and so must not be called with it held: the mutex is not recursive.
struct PreferenceStore::Impl {
    mutable std::mutex m;
    std::filesystem::path file;
    sqlite3* db = nullptr;
    Statement put, erase, clear;
    // `std::less<>` lets a string_view be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    // Changes since the last Save: a value to write, or nullopt to delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool cleared = false;     // DeleteAll since the last Save
    bool syncFolder = false;  // the file is new: its folder entry still has to be synced
    bool warnedNoFile = false;
    bool readOnly = false;  // opened only for reading: changes stay in memory
    // The file opened, by device and inode: a file renamed over it is another one.
    dev_t device = 0;
    ino_t inode = 0;
    bool knownFile = false;
    bool warnedReplaced = false;
    // Errors of an attempt that a later one may make good; logged only when none does.
    bool deferErrors = false;
    std::vector<std::string> deferred;

    std::string Name() const { return file.string(); }
    const char* Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    bool Exec(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // On an error `s` stays null and the result is an empty Statement, which the callers test for.
    Statement Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return Statement(s);
    }

    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalised ones.
    void CloseDatabase() {
        put.reset();
        erase.reset();
        clear.reset();
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    void OpenError(std::string line) {
        if (deferErrors)
            deferred.push_back(std::move(line));
        else
            Log::Error("{}", line);
    }

    // The code and the message are taken before the connection closes, as they belong to it. A
    // null `db` means SQLite could not allocate even the handle.
    OpenOutcome Fail(const char* what) {
        int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
        OpenError(fmt::format("Preferences: {} {}: {}", what, Name(), Error()));
        CloseDatabase();
        return IsCorruption(code) ? OpenOutcome::Corrupt : OpenOutcome::Failed;
    }

    // Opens, checks and loads the file in one attempt. With any result but Ok the connection is
    // closed again and `values` is left as it was, so Open can try one mode after another.
    OpenOutcome TryOpen(OpenMode mode = OpenMode::Write) {
        const bool writing = mode == OpenMode::Write;
        // SQLite's own locking is left out because the store's mutex already keeps the connection
        // to one thread at a time.
        int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
        std::string name = file.string();
        if (writing) {
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        } else {
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = UriOf(file, mode == OpenMode::Read ? "mode=ro" : "immutable=1");
        }
        // SQLite may hand back a handle even when opening fails; it supplies the error text and
        // still has to be closed. A file that is no database usually passes here and fails at the
        // first statement that reads it.
        if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            OpenError(fmt::format("Preferences: could not open {}: {}", Name(), Error()));
            CloseDatabase();
            return OpenOutcome::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        // The file is outside input: no schema-defined functions, no writes to internals.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // Waits up to two seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
        // A reader neither sets the journal mode nor creates the table, and leaves the three write
        // statements empty; Save turns back on `readOnly` before it would use them.
        if (!writing) {
            if (OpenOutcome checked = QuickCheck(); checked != OpenOutcome::Ok) return checked;
            return Load();
        }

        // Every commit is a Save, so every commit is synced (FULL syncs the WAL on commit).
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL"))
            return Fail("could not prepare");
        if (OpenOutcome checked = QuickCheck(); checked != OpenOutcome::Ok) return checked;
        // `value` has no declared type, so SQLite keeps integers, floats and blobs as they were
        // bound, and ReadValue can compare the storage type with `kind`.
        if (!Exec("CREATE TABLE IF NOT EXISTS preferences("
                  "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID"))
            return Fail("could not create the table in");
        put = Prepare("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)");
        erase = Prepare("DELETE FROM preferences WHERE key = ?1");
        clear = Prepare("DELETE FROM preferences");
        // A foreign table that is also called `preferences` gets past IF NOT EXISTS but lacks
        // these columns, so it fails here with SQLITE_ERROR and counts as corrupt.
        if (!put || !erase || !clear) return Fail("could not prepare statements for");
        return Load();
    }

    // A sound database answers with the single row "ok". Any other row describes damage and means
    // Corrupt, while a step that yields no row is sorted by its error code in Fail.
    OpenOutcome QuickCheck() {
        Statement s = Prepare("PRAGMA quick_check");
        if (!s) return Fail("could not check");
        int rc = sqlite3_step(s.get());
        const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(s.get(), 0) : nullptr;
        if (text && std::string_view(reinterpret_cast<const char*>(text)) == "ok")
            return OpenOutcome::Ok;
        if (rc != SQLITE_ROW) {
            // Finalised before Fail, which closes the connection.
            s.reset();
            return Fail("could not check");
        }
        OpenError(fmt::format("Preferences: {} failed its integrity check", Name()));
        s.reset();
        CloseDatabase();
        return OpenOutcome::Corrupt;
    }

    OpenOutcome Load() {
        Statement s = Prepare("SELECT key, kind, value FROM preferences");
        if (!s) return Fail("could not read");
        // Collected apart and moved into `values` only after the last row, so a read that breaks
        // off halfway leaves no partial set.
        std::map<std::string, Value, std::less<>> loaded;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            std::string key(keyText ? keyText : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
            std::optional<Value> value = ReadValue(s.get());
            if (!value) {
                // Only the memory copy goes without the entry; its row stays in the file until the
                // key is set again or everything is deleted.
                Log::Warning("Preferences: dropped the unreadable entry {:?} of {}", key, Name());
                continue;
            }
            loaded.insert_or_assign(std::move(key), std::move(*value));
        }
        if (rc != SQLITE_DONE) {
            s.reset();
            return Fail("could not read");
        }
        values = std::move(loaded);
        return OpenOutcome::Ok;
    }

    // Column 1 is the kind and column 2 the value. A row whose storage type does not suit its
    // kind, or whose kind is unknown, gives nullopt.
    static std::optional<Value> ReadValue(sqlite3_stmt* s) {
        int type = sqlite3_column_type(s, 2);
        switch (sqlite3_column_int64(s, 1)) {
            case static_cast<int>(PreferenceKind::Int): {
                if (type != SQLITE_INTEGER) return std::nullopt;
                sqlite3_int64 v = sqlite3_column_int64(s, 2);
                // SQLite integers have 64 bits: a stored 3000000000 is refused here, not cut down
                // to some other int.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    return std::nullopt;
                return Value(static_cast<int>(v));
            }
            case static_cast<int>(PreferenceKind::Float):
                // SQLite keeps a NaN as NULL.
                if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
                if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
                return Value(static_cast<float>(sqlite3_column_double(s, 2)));
            case static_cast<int>(PreferenceKind::String): {
                if (type != SQLITE_BLOB && type != SQLITE_TEXT && type != SQLITE_NULL)
                    return std::nullopt;
                // SQLite returns a null pointer for a zero-length blob, so a saved empty string
                // arrives as null and is rebuilt as empty. The size is asked for after the
                // pointer, since fetching the data may convert it.
                const void* data = sqlite3_column_blob(s, 2);
                auto size = static_cast<std::size_t>(sqlite3_column_bytes(s, 2));
                return Value(
                    std::string(data ? static_cast<const char*>(data) : "", data ? size : 0));
            }
            default:
                return std::nullopt;
        }
    }

    // A file that is not a preferences database is kept for inspection, never written over.
    void MoveAside() {
        std::error_code ec;
        // The log and shared-memory files move along with the main file; left behind, they would
        // sit beside the new database under the names it uses. An earlier `.corrupt` copy is
        // removed first, so only the latest is kept.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path from = file.string() + suffix;
            std::filesystem::path to = file.string() + ".corrupt" + suffix;
            std::filesystem::remove(to, ec);
            if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
        }
        Log::Error("Preferences: moved the unreadable {} aside; starting empty", Name());
    }

    void Change(std::string_view key, std::optional<Value> v) {
        if (v)
            values.insert_or_assign(std::string(key), *v);
        else if (auto it = values.find(key); it != values.end())
            values.erase(it);
        // One entry per key, the last change winning: setting a key to 1, then to 2, then deleting
        // it leaves a single nullopt.
        pending.insert_or_assign(std::string(key), std::move(v));
    }

    bool Write(sqlite3_stmt* s, const std::string& key, const std::optional<Value>& v) {
        // A statement must be reset before it can be bound again, and bindings outlive a reset, so
        // they are cleared as well.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        BindKey(s, key);
        if (v) {
            // The variant's index is what is stored as `kind`, so the order of Value's
            // alternatives must match the numbers of PreferenceKind; changing either would misread
            // existing files.
            sqlite3_bind_int(s, 2, static_cast<int>(v->index()));
            if (auto* i = std::get_if<int>(&*v))
                sqlite3_bind_int(s, 3, *i);
            else if (auto* f = std::get_if<float>(&*v))
                sqlite3_bind_double(s, 3, *f);
            else {
                const auto& text = std::get<std::string>(*v);
                // Stored as a blob with its length, so NUL bytes inside the string survive.
                sqlite3_bind_blob64(s, 3, text.data(), text.size(), SQLITE_TRANSIENT);
            }
        }
        bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return ok;
    }

    // Remembers which file was opened; false when it cannot be told.
    bool KnowFile() {
        struct stat st {};
        // If this fails, `knownFile` stays false and Save skips the comparison.
        knownFile = ::lstat(file.c_str(), &st) == 0;
        device = st.st_dev;
        inode = st.st_ino;
        return knownFile;
    }

    // The path still names the file opened, and it still begins as a database does: a file
    // renamed over it or written over in place would take no save, or lose it at the next start.
    bool StillTheFileOpened() const {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || st.st_dev != device || st.st_ino != inode)
            return false;
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return false;
        std::array<char, kSqliteHeader.size()> head{};
        std::size_t got = 0;
        // A read may be interrupted or return fewer bytes than asked, so it repeats until 16 are
        // in or the file ends; a shorter file then fails the size test.
        while (got < head.size()) {
            ssize_t n = ::read(fd, head.data() + got, head.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        return got == head.size() && std::string_view(head.data(), head.size()) == kSqliteHeader;
    }

    // True means nothing is left to write. On failure `pending` and `cleared` are kept, so a later
    // call tries the same changes again.
    bool Save() {
        if (!cleared && pending.empty()) return true;
        if (!db) {
            if (!file.empty() && !warnedNoFile) {
                Log::Error("Preferences: {} is not open; changes are kept in memory only", Name());
                warnedNoFile = true;
            }
            return false;
        }
        if (readOnly) return false;  // said once, when it was opened
        if (knownFile && !StillTheFileOpened()) {
            if (!warnedReplaced) {
                Log::Error(
                    "Preferences: {} is no longer the file that was opened (replaced or written "
                    "over); changes are kept in memory only",
                    Name());
                warnedReplaced = true;
            }
            return false;
        }
        // IMMEDIATE takes the write lock at the start, so a busy database fails here, before any
        // row has changed.
        bool ok = Exec("BEGIN IMMEDIATE");
        // The clear runs before the pending entries because DeleteAll empties `pending`, so
        // whatever is there came later: set a, delete all, set b ends with b alone.
        if (ok && cleared) {
            sqlite3_reset(clear.get());
            ok = sqlite3_step(clear.get()) == SQLITE_DONE;
            sqlite3_reset(clear.get());
        }
        for (auto it = pending.begin(); ok && it != pending.end(); ++it)
            ok = Write(it->second ? put.get() : erase.get(), it->first, it->second);
        ok = ok && Exec("COMMIT");
        if (!ok) {
            // Logged before the rollback, which would replace the connection's error message. The
            // autocommit test skips the rollback when no transaction is open, as after a failed
            // BEGIN.
            Log::Error("Preferences: could not save {}: {}", Name(), Error());
            if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
            return false;
        }
        pending.clear();
        cleared = false;
        if (syncFolder) {
            PrivateFile::SyncFolder(file.parent_path());
            syncFolder = false;
        }
        return true;
    }

    void Close() {
        // The result is not looked at: changes that cannot be written now are dropped with the
        // rest of the state below.
        Save();
        CloseDatabase();
        values.clear();
        pending.clear();
        cleared = false;
        syncFolder = false;
        warnedNoFile = false;
        readOnly = false;
        knownFile = false;
        warnedReplaced = false;
        deferErrors = false;
        deferred.clear();
        file.clear();
    }

    // The kind must match exactly, with no conversion: after SetInt("x", 3), GetFloat("x", 1.5f)
    // returns 1.5.
    template <typename T>
    T Get(std::string_view key, T defaultValue) const {
        std::lock_guard lock(m);
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return defaultValue;
    }
};

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}

PreferenceStore::~PreferenceStore() {
    Close();
}

// Saves and closes whatever was open before, then tries to write, to start afresh after
// corruption, and last to read only. True also covers a read-only store; after false the store
// still takes values, in memory.
bool PreferenceStore::Open(const std::filesystem::path& folder, std::string_view fileName) {
    std::lock_guard lock(impl_->m);
    impl_->Close();
    impl_->file = folder / fileName;
    if (!PrivateFile::EnsureFolder(folder)) {
        Log::Error("Preferences: no folder for {}; keeping values in memory only", impl_->Name());
        impl_->warnedNoFile = true;
        return false;
    }
    std::error_code ec;
    bool existed = std::filesystem::exists(impl_->file, ec);
    // A store that cannot be written (a read-only or full folder) is still read as it is:
    // its values, the install id among them, must not fall back to nothing.
    impl_->deferErrors = existed;
    OpenOutcome outcome = impl_->TryOpen();
    if (outcome == OpenOutcome::Corrupt) {
        impl_->deferErrors = false;
        for (const std::string& line : impl_->deferred) Log::Error("{}", line);
        impl_->deferred.clear();
        impl_->MoveAside();
        // The file about to be made is new, so it gets no read-only fallback, and its folder entry
        // is synced at the first save.
        existed = false;
        outcome = impl_->TryOpen();
    }
    if (outcome == OpenOutcome::Failed && existed) {
        std::vector<std::string> why = impl_->deferred;
        outcome = impl_->TryOpen(OpenMode::Read);
        if (outcome == OpenOutcome::Failed) outcome = impl_->TryOpen(OpenMode::ReadMainFile);
        if (outcome == OpenOutcome::Ok) {
            impl_->readOnly = true;
            Log::Error(
                "Preferences: {} cannot be written ({}); its values are read as stored and "
                "changes are kept in memory for this run",
                impl_->Name(), why.empty() ? std::string("no reason given") : why.front());
        }
    }
    impl_->deferErrors = false;
    if (outcome != OpenOutcome::Ok)
        for (const std::string& line : impl_->deferred) Log::Error("{}", line);
    impl_->deferred.clear();
    if (outcome != OpenOutcome::Ok) {
        Log::Error("Preferences: keeping values of {} in memory only", impl_->Name());
        // The error has just been logged, so Save fails quietly from here on.
        impl_->warnedNoFile = true;
        return false;
    }
    if (!impl_->KnowFile())
        Log::Warning("Preferences: cannot tell which file {} is; saves go on unchecked",
                     impl_->Name());
    impl_->syncFolder = !existed && !impl_->readOnly;
    return true;
}

void PreferenceStore::Close() {
    std::lock_guard lock(impl_->m);
    impl_->Close();
}

bool PreferenceStore::IsOpen() const {
    std::lock_guard lock(impl_->m);
    return impl_->db != nullptr;
}

bool PreferenceStore::IsReadOnly() const {
    std::lock_guard lock(impl_->m);
    return impl_->db != nullptr && impl_->readOnly;
}

std::filesystem::path PreferenceStore::File() const {
    std::lock_guard lock(impl_->m);
    return impl_->file;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Get<int>(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Get<float>(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->Get<std::string>(key, std::string(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->m);
    impl_->Change(key, Value(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->m);
    impl_->Change(key, Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->m);
    impl_->Change(key, Value(std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->m);
    return impl_->values.find(key) != impl_->values.end();
}

std::optional<PreferenceKind> PreferenceStore::KindOf(std::string_view key) const {
    std::lock_guard lock(impl_->m);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    // Relies on the same match between variant index and PreferenceKind as the stored `kind`.
    return static_cast<PreferenceKind>(it->second.index());
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->m);
    // Deleting a key twice adds nothing: the first call already left its nullopt in `pending`.
    if (impl_->values.find(key) == impl_->values.end()) return;
    impl_->Change(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(impl_->m);
    impl_->values.clear();
    // Changes not yet saved are covered by the clear. The file itself keeps its rows until the
    // next Save.
    impl_->pending.clear();
    impl_->cleared = true;
}

bool PreferenceStore::Save() {
    std::lock_guard lock(impl_->m);
    return impl_->Save();
}

}  // namespace zolt::engine
