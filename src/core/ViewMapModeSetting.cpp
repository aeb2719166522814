/*
 * Settles the map mode by letting each later source overwrite the earlier one: the default, the
 * settings file, then the command-line options in their order. Parse judges the values of both
 * sources, and one it refuses leaves the mode as it was.
 */
#include "core/ViewMapModeSetting.h"

#include "engine/Device.h"
#include "engine/SettingsFile.h"

namespace zolt {

namespace {

constexpr std::size_t kMaxSettingsFile = 64 * 1024;

}  // namespace

std::filesystem::path ViewMapModeSetting::DefaultFile() {
    return engine::Device::StreamingDataPath() / "client.ini";
}

std::optional<ViewMapMode> ViewMapModeSetting::Parse(std::string_view text) {
    // The match is exact, so "normal2d" and "00" are both refused.
    if (text == "Normal2D" || text == "0") return ViewMapMode::Normal2D;
    if (text == "Normal3D" || text == "1") return ViewMapMode::Normal3D;
    if (text == "AugmentedReality" || text == "2") return ViewMapMode::AugmentedReality;
    return std::nullopt;
}

ViewMapMode ViewMapModeSetting::Read(const std::filesystem::path& file,
                                     const std::vector<std::string_view>& args) {
    ViewMapMode mode = ViewMapMode::Normal2D;
    engine::ReadSettingsFile(file, kMaxSettingsFile, "Client settings",
                             [&](std::string_view name, std::string_view value) {
                                 // False goes back to the reader for a foreign name as well as for
                                 // a value that Parse refuses.
                                 if (name != kName) return false;
                                 const auto parsed = Parse(value);
                                 if (parsed) mode = *parsed;
                                 return parsed.has_value();
                             });
    for (const std::string_view arg : args) {
        if (!arg.starts_with(kOption)) continue;
        // kOption includes the equals sign: "--view-map-mode=2" leaves "2" here, while a bare
        // "--view-map-mode" was already skipped.
        const std::string_view value = arg.substr(kOption.size());
        if (const auto parsed = Parse(value)) mode = *parsed;
    }
    return mode;
}

}  // namespace zolt
