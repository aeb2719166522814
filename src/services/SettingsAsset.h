// `SettingsAsset`: the reader of the outside services' settings assets. An asset is the file
// "<name>.json" in the streaming data folder (`data/` of the repository), a JSON object whose
// members are named after the settings' fields. A missing file, one that can't be read or one that
// is no JSON object reads as none (one log line), and its settings keep their defaults; a member
// of the wrong kind keeps its field's default (one log line naming asset and key). The values
// are identifiers and keys: they are never logged. Main thread (the assets are read on first use).
#pragma once

#include "engine/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class SettingsAsset {
public:
    static std::filesystem::path PathOf(std::string_view name);
    // The asset's object, or none.
    static std::optional<engine::Json> Read(std::string_view name);
    static std::optional<engine::Json> ReadFile(const std::filesystem::path& file);

    // The member `key` of the asset into `field`; absent or null keeps the field.
    static void Text(const engine::Json& asset, std::string_view name, std::string_view key,
                     std::string& field);
    static void Bool(const engine::Json& asset, std::string_view name, std::string_view key,
                     bool& field);
};

// The one instance of a settings class `T`, read from its asset (`T::kAssetName`) on first use by
// `T::Read(file)`; `LoadInstance` reads it again from another file (tools and tests).
template <typename T>
class SettingsInstance {
public:
    static T& Instance() {
        static T instance = T::Read(SettingsAsset::PathOf(T::kAssetName));
        return instance;
    }
    static void LoadInstance(const std::filesystem::path& file) { Instance() = T::Read(file); }
};

}  // namespace zolt
