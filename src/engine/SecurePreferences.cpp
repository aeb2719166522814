/*
 * Stores preferences as encrypted, authenticated strings inside an ordinary preference store. Open
 * loads or creates the key, the setters turn a value into bytes for Seal, and the getters take it
 * back through Unseal and check its kind. The public methods hold m_ throughout, while LoadKey,
 * Seal and Unseal rely on their caller holding it. Without a key, setters log and store nothing
 * and getters return their default.
 */
#include "engine/SecurePreferences.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PrivateFile.h"

namespace zolt::engine {

namespace {

// libsodium writes the key through a bare pointer into 32-byte arrays, so another size must fail
// the build.
static_assert(crypto_secretbox_KEYBYTES == 32);

// A sealed value: format byte, nonce, secretbox of (kind byte, key length (4 bytes, little
// endian), key, value bytes).
constexpr unsigned char kFormat = 1;
// 1 + 24 = 25 bytes, after which the encrypted box begins.
constexpr std::size_t kHeader = 1 + crypto_secretbox_NONCEBYTES;

std::string Bytes(int v) {
    // Unsigned, so that negative values shift cleanly: -1 gives four ff bytes, and 258 gives 02 01
    // 00 00 on every machine.
    auto u = static_cast<std::uint32_t>(v);
    char b[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
    return std::string(b, 4);
}

std::uint32_t Word(std::string_view b) {
    // Without the unsigned char cast, a byte of 0x80 or more could sign-extend and set all the
    // higher bits. The caller must pass at least 4 bytes.
    auto at = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(b[i])); };
    return at(0) | (at(1) << 8) | (at(2) << 16) | (at(3) << 24);
}

std::string Bytes(float f) {
    // The bit pattern is kept rather than a decimal text, so the float comes back exactly: 1.0f is
    // 0x3f800000, stored as 00 00 80 3f.
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return Bytes(static_cast<int>(u));
}

}  // namespace

SecurePreferenceStore::~SecurePreferenceStore() {
    Close();
}

bool SecurePreferenceStore::LoadKey(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / kKeyFileName;
    // Each pass reads the key file and, if there is none, tries to create it. Losing that race to
    // another process leads to another pass, which reads the winner's key.
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto read = PrivateFile::Read(file, 4096);
        if (read.status == PrivateFile::ReadStatus::Ok && read.bytes.size() == key_.size()) {
            std::memcpy(key_.data(), read.bytes.data(), key_.size());
            // Unlike a plain memset, this wipe is not optimized away on a buffer about to be
            // freed.
            sodium_memzero(read.bytes.data(), read.bytes.size());
            if (read.mode & (S_IRWXG | S_IRWXO)) {
                Log::Warning("SecurePreferences: the key file {} was open to others; now 0600",
                             file.string());
                ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
            }
            return true;
        }
        sodium_memzero(read.bytes.data(), read.bytes.size());
        // A file that can't be read now may still hold the right key, so it is left in place; a
        // new key would make the stored values unreadable.
        if (read.status == PrivateFile::ReadStatus::Failed) {
            Log::Error("SecurePreferences: cannot read the key file {}", file.string());
            return false;
        }
        if (read.status != PrivateFile::ReadStatus::Missing) {
            // Its values cannot be opened without the key it should have held.
            std::error_code ec;
            std::filesystem::rename(file, file.string() + ".bad", ec);
            Log::Error(
                "SecurePreferences: {} is not a key; moved aside, values sealed with it "
                "are lost",
                file.string());
            // If the rename failed, the bad file still holds the name and a new key can't take it.
            if (ec) return false;
        }
        std::array<unsigned char, 32> fresh;
        crypto_secretbox_keygen(fresh.data());
        auto created = PrivateFile::CreateOnce(
            file, std::string_view(reinterpret_cast<const char*>(fresh.data()), fresh.size()));
        // The fresh key is adopted only once its file has been created by this call, so that later
        // runs find the same one.
        if (created == PrivateFile::Created::New) {
            key_ = fresh;
            sodium_memzero(fresh.data(), fresh.size());
            return true;
        }
        sodium_memzero(fresh.data(), fresh.size());
        if (created == PrivateFile::Created::Failed) return false;
        // Existing: another process made the key first; read that one.
    }
    return false;
}

bool SecurePreferenceStore::Open(const std::filesystem::path& folder) {
    std::lock_guard lock(m_);
    // Reopening first drops the old store and key, so a failure below can't leave the previous
    // folder's key in use.
    store_.Close();
    reported_.clear();
    sodium_memzero(key_.data(), key_.size());
    haveKey_ = false;
    // haveKey_ stays false here, so Seal refuses values, unlike the branch below, which also
    // returns false but leaves a key to work with.
    if (!PrivateFile::SodiumReady()) return false;
    if (!PrivateFile::EnsureFolder(folder) || !LoadKey(folder)) {
        // A key for this run only: values work until exit, and none is written where a later
        // run would find it unreadable.
        crypto_secretbox_keygen(key_.data());
        haveKey_ = true;
        Log::Error("SecurePreferences: no key file in {}; keeping values in memory only",
                   folder.string());
        return false;
    }
    haveKey_ = true;
    return store_.Open(folder, kFileName);
}

void SecurePreferenceStore::Close() {
    std::lock_guard lock(m_);
    store_.Close();
    reported_.clear();
    sodium_memzero(key_.data(), key_.size());
    haveKey_ = false;
}

bool SecurePreferenceStore::IsOpen() const {
    std::lock_guard lock(m_);
    // Asks the store and not haveKey_, so it does not tell whether values are being accepted.
    return store_.IsOpen();
}

void SecurePreferenceStore::Seal(std::string_view key, PreferenceKind kind,
                                 std::string_view value) {
    if (!haveKey_) {
        Log::Error("SecurePreferences: not open; {:?} is not stored", key);
        return;
    }
    std::string plain;
    // 5 is the kind byte plus the 4 length bytes. Reserving the full size keeps the string from
    // reallocating and leaving unwiped plaintext in freed memory.
    plain.reserve(5 + key.size() + value.size());
    plain.push_back(static_cast<char>(kind));
    plain += Bytes(static_cast<int>(key.size()));
    // The key is sealed in with its value so that Unseal can reject a sealed value found under a
    // different key.
    plain += key;
    plain += value;

    // For an int under "hp", plain is 5 + 2 + 4 = 11 bytes and sealed is 25 + 16 + 11 = 52.
    std::string sealed(kHeader + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = kFormat;
    // A nonce must not repeat under one key, so each call draws a new random one, and equal values
    // seal to different bytes. It is stored unencrypted because opening needs it.
    randombytes_buf(out + 1, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + kHeader, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), out + 1, key_.data());
    sodium_memzero(plain.data(), plain.size());
    // A fresh value replaces the bad one, so a later failure deserves its own log line.
    reported_.erase(std::string(key));
    store_.SetString(key, sealed);
}

bool SecurePreferenceStore::Unseal(std::string_view key, PreferenceKind& kind,
                                   std::string& value) const {
    if (!haveKey_ || !store_.HasKey(key)) return false;
    bool opened = false;
    std::string plain;
    if (store_.KindOf(key) == PreferenceKind::String) {
        std::string sealed = store_.GetString(key);
        const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
        // The least possible size is 25 + 16 + 5 = 46. This keeps the subtraction below from
        // wrapping and guarantees the kind and length bytes read after opening.
        if (sealed.size() >= kHeader + crypto_secretbox_MACBYTES + 5 && in[0] == kFormat) {
            plain.resize(sealed.size() - kHeader - crypto_secretbox_MACBYTES);
            opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                                in + kHeader, sealed.size() - kHeader, in + 1,
                                                key_.data()) == 0;
        }
    }
    std::string_view body = plain;
    if (opened) {
        std::uint32_t keySize = Word(body.substr(1, 4));
        // Comparing with size - 5 avoids 5 + keySize, which could wrap in 32 bits and let a huge
        // length pass.
        opened = keySize <= body.size() - 5 && body.substr(5, keySize) == key;
        if (opened) body.remove_prefix(5 + keySize);
    }
    if (!opened) {
        // insert reports true only for a key not yet in the set, so repeated reads of a bad value
        // log once.
        if (reported_.insert(std::string(key)).second)
            Log::Error(
                "SecurePreferences: the value of {:?} does not open (tampered, truncated or "
                "sealed with another key); it reads as absent",
                key);
        sodium_memzero(plain.data(), plain.size());
        return false;
    }
    // Both outputs are written only on success, so callers must not read kind after a false
    // return.
    kind = static_cast<PreferenceKind>(plain[0]);
    value.assign(body);
    sodium_memzero(plain.data(), plain.size());
    return true;
}

int SecurePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_);
    PreferenceKind kind;
    std::string v;
    // Kinds are not converted: an int read as a float or string gives the default. The size test
    // ensures Word has its 4 bytes.
    if (!Unseal(key, kind, v) || kind != PreferenceKind::Int || v.size() != 4) return defaultValue;
    return static_cast<int>(Word(v));
}

float SecurePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_);
    PreferenceKind kind;
    std::string v;
    if (!Unseal(key, kind, v) || kind != PreferenceKind::Float || v.size() != 4)
        return defaultValue;
    std::uint32_t u = Word(v);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

std::string SecurePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    std::lock_guard lock(m_);
    PreferenceKind kind;
    std::string v;
    if (!Unseal(key, kind, v) || kind != PreferenceKind::String) return std::string(defaultValue);
    return v;
}

void SecurePreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(m_);
    Seal(key, PreferenceKind::Int, Bytes(value));
}

void SecurePreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(m_);
    Seal(key, PreferenceKind::Float, Bytes(value));
}

void SecurePreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_);
    Seal(key, PreferenceKind::String, value);
}

bool SecurePreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_);
    PreferenceKind kind;
    std::string v;
    // The value is opened, not just looked up, so one that can't be opened counts as absent here
    // as it does in the getters. Any kind counts as present.
    return Unseal(key, kind, v);
}

void SecurePreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_);
    // Deleting needs no key, so a value that no longer opens can still be removed.
    reported_.erase(std::string(key));
    store_.DeleteKey(key);
}

void SecurePreferenceStore::DeleteAll() {
    std::lock_guard lock(m_);
    reported_.clear();
    store_.DeleteAll();
}

bool SecurePreferenceStore::Save() {
    std::lock_guard lock(m_);
    return store_.Save();
}

}  // namespace zolt::engine
