#include "session/ConfigCache.h"

#include "engine/Log.h"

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
    if (!fs::exists(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        Log::Warning("Cannot read {}: {}", file.string(), ec.message());
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        Log::Warning("Cannot read {}: {} bytes is more than a cached file may hold", file.string(),
                     size);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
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
    if (!id || !(id->IsString() || id->IsNumber())) {
        Log::Warning("The cached configuration id in {} is malformed; asking for a new one",
                     idPath_.string());
        return std::nullopt;
    }
    return id->Text();
}

std::optional<Json> ConfigCache::ReadConfig() const {
    std::lock_guard lock(m_);
    std::optional<std::string> text = ReadText(configPath_);
    if (!text) return std::nullopt;
    engine::JsonResult parsed = Json::TryParse(*text);
    if (!parsed) {
        Log::Warning("The cached configuration in {} is malformed ({}); it is not used",
                     configPath_.string(), parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

bool ConfigCache::Write(std::string_view configId, const Json& config) {
    std::lock_guard lock(m_);
    if (!WriteText(configPath_, config.Write())) {
        Remove(idPath_);
        return false;
    }
    Json id = Json::Object();
    id.Set("configId", Json::String(std::string(configId)));
    return WriteText(idPath_, id.Write());
}

void ConfigCache::ForgetConfigId() {
    std::lock_guard lock(m_);
    Remove(idPath_);
}

bool ConfigCache::WriteText(const fs::path& file, std::string_view text) {
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            Log::Warning("Cannot write {}: {}", file.string(), std::strerror(errno));
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        Log::Warning("Cannot write {}: {}", file.string(), ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

void ConfigCache::Remove(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) Log::Warning("Cannot remove {}: {}", file.string(), ec.message());
}

}  // namespace zolt
