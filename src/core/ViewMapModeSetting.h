// `ViewMapModeSetting`: the client setting that picks the world map's renderer
// (`GameManager.ViewMapMode`), since nothing in the game changes it: "view-map-mode" in the
// client settings file (data/client.ini, "name = value" lines) and the `zolt-client` option of
// the same name ("--view-map-mode=Normal3D"), the option over the file, Normal2D when neither
// says. Values: Normal2D, Normal3D, AugmentedReality, or their numbers 0 to 2. Read once at
// start-up, before the game scene is built; tests set the mode themselves. Any thread before the
// frame loop runs.
#pragma once

#include "core/GameManager.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zolt {

class ViewMapModeSetting {
public:
    static constexpr std::string_view kName = "view-map-mode";
    static constexpr std::string_view kOption = "--view-map-mode=";

    static std::filesystem::path DefaultFile();
    static std::optional<ViewMapMode> Parse(std::string_view text);
    // The file's value (a missing file or line: Normal2D; a wrong value is logged and ignored),
    // then the last option's (one with a wrong value is passed over).
    static ViewMapMode Read(const std::filesystem::path& file,
                            const std::vector<std::string_view>& args);
};

}  // namespace zolt
