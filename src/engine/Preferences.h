// The key-value preferences store: small settings and flags that survive restarts, each a 32-bit
// integer, a 32-bit float or a byte string under a text key. A Set is visible at once to every
// reader in the process; it reaches the disk on Save and when the store closes (Close, or the
// process ending normally). Save writes every change since the last one in a single SQLite
// transaction (one file in the persistent data folder, WAL mode) and returns only once it is
// synced, so a group of values saved together is on disk together or not at all; a kill or crash
// at any moment leaves a readable file holding what the last Save wrote, never a torn one.
//
// Every value lives in memory too: a Get is a map lookup under the store's mutex; Save costs one
// transaction and an fsync. Safe from any thread. A key read as a kind other than its own gives the
// default. A file that does not open as a preferences database (corrupt, foreign) is moved aside
// as "<name>.corrupt" and a fresh one is started. A store that cannot be opened for writing (a
// read-only or full folder) is opened read-only: its values are read as stored, changes are kept
// in memory for the run, Save answering false, with one error line at the open; without a file to
// read, the store works in memory only. Before each commit the store makes sure its path still
// names the file it opened (same device and inode) and that the file still begins as a database;
// a file renamed over it or written over in place takes no save (false, one error line). Errors
// are logged in one line; values never are.
//
// `Preferences` is the process-wide store that game code calls; it opens itself in
// `Device::PersistentDataPath()` at first use. `PreferenceStore` is one store on one file, for the
// shared one and for tests that want their own.
#pragma once

#include "engine/PreferenceFacade.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt::engine {

enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.sqlite3";

    PreferenceStore();
    ~PreferenceStore();  // saves and closes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens `folder`/`fileName` (both created when missing) and loads every value. Saves and
    // closes whatever was open before. False when the file could not be opened, not even for
    // reading: the store then works in memory only.
    bool Open(const std::filesystem::path& folder, std::string_view fileName = kFileName);
    // Saves, closes the file and forgets every value.
    void Close();
    // Whether a file is open (false before Open, after Close, and in memory-only mode).
    bool IsOpen() const;
    // Whether the open file is only read (it could not be opened for writing).
    bool IsReadOnly() const;
    std::filesystem::path File() const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // True for a key holding a value of any kind.
    bool HasKey(std::string_view key) const;
    std::optional<PreferenceKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change since the last Save and syncs it. True when it is durable (also when
    // there was nothing to write); false when it failed, in which case the changes stay pending
    // for the next Save.
    bool Save();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The shared store behind static calls (see PreferenceFacade.h).
class Preferences : public PreferenceFacade<PreferenceStore> {};

}  // namespace zolt::engine
