// The city's ambient animations from their bundle, packed with zolt-bundle and served by a
// loopback content host: nothing is asked for before 3 s or when the graphics quality hides map
// animations; once the bundle arrives its asset reaches every animation and the bundle is
// unloaded; a bundle that holds no such asset leaves the city still.
#include "city/CityAnimationsHelper.h"
#include "city/PlaneAnimations.h"
#include "data/ZOLT/GraphicsQualityManager.h"
#include "data/support/BundleFixture.h"
#include "engine/Log.h"
#include "engine/QualitySettings.h"
#include "engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zolt::test {
namespace {

// The asset's text, packed as CityAnimationsDetails.json. The name foliage_urban is what the first
// test looks for on the renderer, so the two must stay equal.
constexpr const char* kDetails = R"({
  "planeAnimatorController": {"states": [{"name": "Plane_V_Loop"}, {"name": "Plane_E_Take_Off"}]},
  "heliAnimatorController": {"states": [{"name": "Heli_V_Loop"}]},
  "boatAnimatorController": {"states": [{"name": "Boat_NE"}]},
  "waterAnimatorController": {"states": [{"name": "WaterSplash"}]},
  "staticAnimationsController": {"states": [{"name": "Smoke"}]},
  "foliageUrban": {"name": "foliage_urban", "width": 40, "height": 20},
  "foliageRural": {"name": "foliage_rural", "width": 40, "height": 20}})";

// Each test calls PackAndServe() and Quality() before Start(), and builds the city only once the
// bundle manager has settled, so a request for the bundle can only come from the city.
class CityBundleTest : public BundleHostTest {
protected:
    // The quality settings are static and would outlive the test, so they are put back for the
    // next one.
    ~CityBundleTest() override { engine::QualitySettings::Reset(); }

    // Packs a folder holding `files` into the bundle "cityanimations" with the tool, writes the
    // manifest and serves both.
    void PackAndServe(const std::vector<std::pair<std::string, std::string>>& files) {
        // The packing tool is taken from the build folder, so it has to be built before these
        // tests run.
        const std::filesystem::path tool =
            std::filesystem::path(ZOLT_BINARY_DIR) / "tools" / "zolt-bundle";
        ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
        const auto source = folder / "source", out = folder / "out";
        std::filesystem::create_directories(source);
        // Each stream is a temporary that closes at the end of its statement, so every file is
        // complete on disk before the tool reads the folder.
        for (const auto& [name, text] : files) std::ofstream(source / name) << text;
        const auto run = [&](const std::string& args) {
            return std::system((tool.string() + " " + args + " > /dev/null 2>&1").c_str());
        };
        // The bundle is packed first because the manifest is made from the folder that holds it.
        // Both commands must exit with 0.
        ASSERT_EQ(run("pack " + source.string() + " " + (out / "cityanimations").string()), 0);
        ASSERT_EQ(run("manifest " + out.string() + " Android"), 0);
        for (const char* name : {"cityanimations", "Android"}) {
            std::ifstream in(out / name, std::ios::binary);
            // The stream buffer iterators copy every byte; formatted reading would skip whitespace
            // and damage a binary bundle.
            server.Serve(Path(name), std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                               std::istreambuf_iterator<char>()));
        }
    }
    // The one setting is both the registered type and the high default, so there is no other
    // setting whose flag could be picked instead.
    void Quality(bool showMapAnimations) {
        auto setting = std::make_shared<ZOLT::GraphicQualityAsset>();
        setting->qualityIdentifier = "high";
        setting->showMapAnimations = showMapAnimations;
        auto* manager = MakeObject("GraphicsQuality").AddComponent<ZOLT::GraphicsQualityManager>();
        manager->registeredQualityTypes = {setting};
        manager->defaultHighQuality = setting;
    }
    CityAnimationsHelper& City() {
        engine::GameObject& city = MakeObject("City");
        auto* helper = city.AddComponent<CityAnimationsHelper>();
        auto* plane = city.AddComponent<PlaneAnimations>();
        plane->plane = &MakeObject("Aeroplane", &city);
        helper->planeAnimations = plane;
        helper->foliageContainer = &MakeObject("Foliage", &city);
        // The foliage starts hidden so that its showing marks the moment the asset was applied.
        helper->foliageContainer->SetActive(false);
        helper->urbanFoliageRenderer =
            MakeObject("Urban", &city).AddComponent<engine::SpriteRenderer>();
        // The tests count requests for "cityanimations" while this field says something else,
        // which proves that the field does not choose the bundle.
        helper->bundleName = "ignored";
        return *helper;
    }
};

}  // namespace

TEST_F(CityBundleTest, TheBundlesAssetReachesTheAnimationsAfterThreeSeconds) {
    PackAndServe({{"CityAnimationsDetails.json", kDetails}});
    Quality(true);
    BundleManager* bundles = Start();
    ASSERT_TRUE(Settled(bundles));
    CityAnimationsHelper& city = City();
    // Read after City(), so the 3 s are counted from the city's creation and not from the
    // application's start. The loop may overrun 2.9 s by part of a frame, which the remaining 0.1
    // s has to cover.
    const double start = app.clock().time();
    while (app.clock().time() - start < 2.9) Step();
    EXPECT_EQ(server.Requests(Path("cityanimations")), 0);
    ASSERT_TRUE(StepUntil(app, [&] { return city.foliageContainer->activeSelf(); }));
    EXPECT_EQ(server.Requests(Path("cityanimations")), 1);
    EXPECT_TRUE(city.planeAnimations->Initialized());
    EXPECT_EQ(city.urbanFoliageRenderer->sprite.name, "foliage_urban");
    ASSERT_TRUE(bundles->RegisteredBundle("cityanimations"));
    // The manager still knows the bundle after its unloading; only its state changes.
    EXPECT_TRUE(bundles->RegisteredBundle("cityanimations")->unloaded());
}

TEST_F(CityBundleTest, WithoutMapAnimationsNothingIsAskedFor) {
    PackAndServe({{"CityAnimationsDetails.json", kDetails}});
    Quality(false);
    BundleManager* bundles = Start();
    ASSERT_TRUE(Settled(bundles));
    CityAnimationsHelper& city = City();
    // Runs well past the 3 s, and the bundle served is a good one, so the absence of a request
    // comes from the quality flag alone.
    RunFor(5);
    EXPECT_EQ(server.Requests(Path("cityanimations")), 0);
    EXPECT_FALSE(city.foliageContainer->activeSelf());
    EXPECT_FALSE(city.planeAnimations->Initialized());
}

TEST_F(CityBundleTest, ABundleWithoutTheAssetLeavesTheCityStill) {
    PackAndServe({{"Other.json", "{}"}});
    Quality(true);
    BundleManager* bundles = Start();
    ASSERT_TRUE(Settled(bundles));
    // The capture begins before the city exists, so the message cannot be missed. Waiting for it
    // shows that the bundle was really opened; without that, the checks below would also pass
    // while nothing had happened yet.
    engine::LogCapture log;
    CityAnimationsHelper& city = City();
    ASSERT_TRUE(
        StepUntil(app, [&] { return log.Contains("the bundle has no CityAnimationsDetails"); }));
    EXPECT_FALSE(city.foliageContainer->activeSelf());
    EXPECT_FALSE(city.planeAnimations->Initialized());
}

}  // namespace zolt::test
