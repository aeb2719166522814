// The world map's renderer as the client setting picks it: the settings file's line, the option
// over it, Normal2D when neither says, and wrong values passed over.
#include "core/ViewMapModeSetting.h"
#include "engine/Log.h"
#include "engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

TEST(ViewMapModeSettingTest, TheOptionOverridesTheFileAndNormal2DIsTheDefault) {
    TempFolder folder;
    // The unnamed stream is destroyed at the end of its statement, so the text is flushed and the
    // file closed before the path is returned. Opening it truncates, so each case starts from its
    // own text alone.
    const auto write = [&](const std::string& text) {
        std::ofstream(folder / "client.ini") << text;
        return folder / "client.ini";
    };
    using Args = std::vector<std::string_view>;
    // A mode can be given by name or by number. A wrong option value is dropped before the file is
    // consulted, so "flat" leaves the file's Normal3D in force rather than the default.
    const struct {
        std::string file;
        Args args;
        ViewMapMode mode;
    } cases[] = {
        {"", {}, ViewMapMode::Normal2D},
        {"# view-map-mode = Normal3D\n", {}, ViewMapMode::Normal2D},
        {"view-map-mode = Normal3D\n", {}, ViewMapMode::Normal3D},
        {"view-map-mode=2\n", {}, ViewMapMode::AugmentedReality},
        {"view-map-mode = Normal3D\n", {"--view-map-mode=Normal2D"}, ViewMapMode::Normal2D},
        {"", {"--view-map-mode=AugmentedReality", "--fresh"}, ViewMapMode::AugmentedReality},
        {"view-map-mode = 3D\n", {}, ViewMapMode::Normal2D},
        {"view-map-mode = Normal3D\n", {"--view-map-mode=flat"}, ViewMapMode::Normal3D},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewMapModeSetting::Read(write(c.file), c.args), c.mode) << c.file;
    EXPECT_EQ(ViewMapModeSetting::Read(folder / "missing.ini", {}), ViewMapMode::Normal2D);

    // Created after the table has run, so the wrong values there don't count. The two lines are
    // for the unknown value 3D and the unknown key "other".
    engine::LogCapture log;
    ViewMapModeSetting::Read(write("view-map-mode = 3D\nother = 1\n"), {});
    EXPECT_EQ(log.Count("ignored"), 2u);
    EXPECT_EQ(ViewMapModeSetting::Parse("Normal3D"), ViewMapMode::Normal3D);
    EXPECT_EQ(ViewMapModeSetting::Parse("normal3d"), std::nullopt);
}

}  // namespace
}  // namespace zolt::test
