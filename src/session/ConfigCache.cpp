/*
 * Keeps the last configuration and its id in two files of one folder. The id file vouches for the
 * configuration file, so `Write` removes it before the configuration changes and writes it again
 * last. The methods that read, write or forget take the lock, while the helpers `ReadText`,
 * `WriteText` and `Remove` expect it to be held. A failed read gives no value and a failed write
 * gives false.
 */
#include "session/ConfigCache.h"

#include "engine/Log.h"
#include "engine/PrivateFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zolt {

using engine::Json;
using engine::Log;

namespace fs = std::filesystem;

ConfigCache::ConfigCache(const fs::path& folder)
    : idPath_(folder / kIdFile), configPath_(folder / kConfigFile) {}

std::optional<std::string> ConfigCache::ReadText(const fs::path& file) const {
    std::error_code ec;
    // A file that does not exist is the normal state before the first `Write` and is not logged.
    if (!fs::exists(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        Log::Warning("Cannot read {}: {}", file.string(), ec.message());
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        Log::Warning("Cannot read {}: {} bytes is more than a cached file may hold", file.string(),
                     size);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that became shorter since its size was taken fails here, as fewer bytes come than
    // were asked for.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Log::Warning("Cannot read {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ConfigCache::ReadConfigId() const {
    std::lock_guard lock(m_);
    std::optional<std::string> text = ReadText(idPath_);
    if (!text) return std::nullopt;
    engine::JsonResult parsed = Json::TryParse(*text);
    const Json* id = parsed ? parsed.value.Find("configId") : nullptr;
    // `Write` stores the id as a string; a number is accepted too and returned as its text.
    if (!id || !(id->IsString() || id->IsNumber())) {
        Log::Warning("The cached configuration id in {} is malformed; asking for a new one",
                     idPath_.string());
        return std::nullopt;
    }
    return id->Text();
}

std::optional<Json> ConfigCache::ReadConfig() {
    std::lock_guard lock(m_);
    std::optional<std::string> text = ReadText(configPath_);
    if (!text) return std::nullopt;
    engine::JsonResult parsed = Json::TryParse(*text);
    if (!parsed) {
        Log::Warning("The cached configuration in {} is malformed ({}); it is not used",
                     configPath_.string(), parsed.error);
        return std::nullopt;
    }
    // A configuration is an object with members; anything else would be applied as nothing,
    // and its id would keep the gate from ever sending the real one.
    if (!parsed.value.IsObject() || parsed.value.Empty()) {
        Log::Warning(
            "The cached configuration in {} is not an object with members; it is not "
            "used and its id is forgotten",
            configPath_.string());
        Remove(idPath_);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

bool ConfigCache::Write(std::string_view configId, const Json& config) {
    std::lock_guard lock(m_);
    // No moment, a crash included, where the old id names the new configuration: the id goes
    // first and the new one comes last.
    if (!Remove(idPath_)) return false;
    // A failure or crash from here until the id is written leaves no id file, so `ReadConfigId`
    // finds none and a half-finished pair is not taken for a complete one.
    if (!WriteText(configPath_, config.Write())) return false;
    Json id = Json::Object();
    id.Set("configId", Json::String(std::string(configId)));
    return WriteText(idPath_, id.Write());
}

void ConfigCache::ForgetConfigId() {
    std::lock_guard lock(m_);
    Remove(idPath_);
}

bool ConfigCache::WriteText(const fs::path& file, std::string_view text) {
    return engine::PrivateFile::Replace(file, text);  // logged there
}

bool ConfigCache::Remove(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    // Removing a file that is not there sets no error and counts as success, so the first `Write`
    // into an empty folder goes through.
    if (!ec) return true;
    Log::Warning("Cannot remove {}: {}", file.string(), ec.message());
    return false;
}

}  // namespace zolt
