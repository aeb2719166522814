// The enciphered preferences store, for secrets and the install id: the interface of the
// preferences store, with every value sealed (libsodium secretbox, a fresh random nonce per value,
// kept with it) before it reaches its own SQLite file in the persistent data folder. The key is 32
// random bytes in its own file there, made at first use with mode 0600 (written under a temporary
// name first, so it is never readable by others, not even briefly, and two processes agree on one
// key); a key file found readable by others is narrowed back to 0600.
//
// Keys of entries are stored in plain: they are names written in the program, not secrets; the
// values are the secret part. Each sealed value also carries its key, so a value copied under
// another key does not open. A value that fails to open (tampered, truncated, sealed with another
// key) reads as absent, HasKey included, and is logged once by key, never by value; a key file
// that is not a key is moved aside ("<name>.bad") and a new key made, as its values are lost
// anyway. Without a usable key file the store keeps values for this run only, in memory.
//
// Saving and durability are those of `PreferenceStore`. Safe from any thread (one mutex); a Get
// costs a map lookup and one secretbox open (microseconds), a Set one seal.
#pragma once

#include "engine/PreferenceFacade.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/Preferences.h"

namespace zolt::engine {

class SecurePreferenceStore {
public:
    static constexpr std::string_view kFileName = "secure-preferences.sqlite3";
    static constexpr std::string_view kKeyFileName = "secure-preferences.key";

    SecurePreferenceStore() = default;
    ~SecurePreferenceStore();  // saves and closes
    SecurePreferenceStore(const SecurePreferenceStore&) = delete;
    SecurePreferenceStore& operator=(const SecurePreferenceStore&) = delete;

    // Reads or makes the key in `folder`, then opens the store's file there. False when either
    // failed: the store then works in memory only.
    bool Open(const std::filesystem::path& folder);
    void Close();
    bool IsOpen() const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save();

private:
    bool LoadKey(const std::filesystem::path& folder);
    void Seal(std::string_view key, PreferenceKind kind, std::string_view value);
    // Opens the value of `key`: its kind and bytes. False when absent or it does not open.
    bool Unseal(std::string_view key, PreferenceKind& kind, std::string& value) const;

    mutable std::mutex m_;
    PreferenceStore store_;
    std::array<unsigned char, 32> key_{};
    bool haveKey_ = false;
    mutable std::set<std::string, std::less<>> reported_;  // keys whose failure was logged
};

// The shared store behind static calls (see PreferenceFacade.h).
class SecurePreferences : public PreferenceFacade<SecurePreferenceStore> {};

}  // namespace zolt::engine
