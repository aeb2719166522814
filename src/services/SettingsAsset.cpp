/*
 * Loads a small JSON file and copies single members into a caller's fields. `ReadFile` turns each
 * kind of failure into one log line and an empty result, so callers need just one test before they
 * go on with their defaults. `Text` and `Bool` then write a field only when the member exists and
 * has the right kind.
 */
#include "services/SettingsAsset.h"

#include "engine/Device.h"
#include "engine/Log.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Settings are a few kilobytes; anything far larger is not a settings file.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

}  // namespace

std::filesystem::path SettingsAsset::PathOf(std::string_view name) {
    return engine::Device::StreamingDataPath() / (std::string(name) + ".json");
}

std::optional<Json> SettingsAsset::Read(std::string_view name) {
    return ReadFile(PathOf(name));
}

std::optional<Json> SettingsAsset::ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code passed, a failing lookup returns false and doesn't throw; it is then
    // reported as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        Log::Warning("No settings asset at '{}': its defaults are used", file.string());
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is checked before reading, so a huge file is never loaded into memory. The limit is
    // 1,048,576 bytes, and a file of exactly that size still passes.
    if (ec || size > kMaxFileSize) {
        Log::Error("The settings asset '{}' can't be read ({}): its defaults are used",
                   file.string(), ec ? ec.message() : std::string("too large"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::JsonResult parsed = Json::TryParse(text);
    // A file that could not be opened gave an empty text above; the `is_open` test sends it down
    // the same path as broken JSON.
    if (!in.is_open() || !parsed || !parsed.value.IsObject()) {
        Log::Error("The settings asset '{}' is not a JSON object: its defaults are used",
                   file.string());
        return std::nullopt;
    }
    // `parsed.value` is a member, which a plain return would copy; the move avoids that.
    return std::move(parsed.value);
}

void SettingsAsset::Text(const Json& asset, std::string_view name, std::string_view key,
                         std::string& field) {
    const Json* value = asset.Find(key);
    // Absent and null both keep the default without a log line; a number such as 5 keeps it too,
    // but with the warning below.
    if (!value || value->IsNull()) return;
    if (!value->IsString()) {
        Log::Warning("Setting '{}' of '{}' is not a text; it keeps its default", key, name);
        return;
    }
    field = value->Text();
}

void SettingsAsset::Bool(const Json& asset, std::string_view name, std::string_view key,
                         bool& field) {
    const Json* value = asset.Find(key);
    if (!value || value->IsNull()) return;
    if (!value->IsBool()) {
        Log::Warning("Setting '{}' of '{}' is not true or false; it keeps its default", key, name);
        return;
    }
    field = value->IsTrue();
}

}  // namespace zolt
