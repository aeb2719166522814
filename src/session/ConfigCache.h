// `ConfigCache`: the server configuration kept between runs in two files of one folder (the
// persistent data folder): "configId.json", the object {"configId":"<id>"} naming the cached
// version, and "config.json", the configuration message itself. Both are UTF-8 JSON, written
// and read byte for byte, so every character of the configuration survives.
//
// Outside input: a file that is missing, unreadable, not JSON or not of the expected shape counts
// as absent, with one log line (a missing file is no error); a configuration that is not an object
// with members also forgets its id, so the next query asks for the whole configuration. Writing
// removes the id, then replaces the configuration and then the id, each whole (a synced temporary
// file renamed over it, `engine::PrivateFile::Replace`), so a crash or a failed write never leaves
// an id that names a configuration the cache does not hold.
//
// Threads: any; one lock orders the file operations of one cache.
#pragma once

#include "engine/Json.h"

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class ConfigCache {
public:
    static constexpr std::string_view kIdFile = "configId.json";
    static constexpr std::string_view kConfigFile = "config.json";
    // Larger files are not read (a cached configuration is some hundred kilobytes).
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    explicit ConfigCache(const std::filesystem::path& folder);

    const std::filesystem::path& idPath() const { return idPath_; }
    const std::filesystem::path& configPath() const { return configPath_; }

    // The cached configuration id; none without a usable id file.
    std::optional<std::string> ReadConfigId() const;
    // The cached configuration; none without a usable configuration file.
    std::optional<engine::Json> ReadConfig();
    // Caches a configuration and its id. False (logged) when it could not be kept.
    bool Write(std::string_view configId, const engine::Json& config);
    // Removes the id file, so that the next query asks for the whole configuration.
    void ForgetConfigId();

private:
    std::optional<std::string> ReadText(const std::filesystem::path& file) const;
    static bool WriteText(const std::filesystem::path& file, std::string_view text);
    // True when the file is gone (or was never there).
    static bool Remove(const std::filesystem::path& file);

    mutable std::mutex m_;
    std::filesystem::path idPath_;
    std::filesystem::path configPath_;
};

}  // namespace zolt
