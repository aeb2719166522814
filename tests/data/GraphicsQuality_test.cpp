// The graphics quality manager (which setting it picks at start, what it applies and stores, the
// restart) and the atlas resolution rule over the forced flags, the screen, the API level and
// the applied setting.
#include "data/ZOLT/GraphicsQualityManager.h"

#include "data/Atlas.h"
#include "data/support/GraphicsFixture.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace zolt::graphics_quality_test {

using engine::Preferences;
using engine::QualitySettings;
using ZOLT::GraphicQualityAsset;
using ZOLT::GraphicQualityPtr;
using ZOLT::GraphicsQualityManager;

// One flag sets both the HD atlas and the map animations. The three named settings differ in level
// and texture limit, so a check on either value shows which one was applied.
GraphicQualityPtr Setting(std::string id, int level, int textureLimit, bool hd) {
    auto setting = std::make_shared<GraphicQualityAsset>();
    setting->qualityIdentifier = std::move(id);
    setting->qualityLevelIndex = level;
    setting->textureQualityLimit = textureLimit;
    setting->useHDAtlas = hd;
    setting->showMapAnimations = hd;
    return setting;
}

class GraphicsQualityTest : public test::GraphicsTest {
protected:
    // Each manager built in a test shares these objects, so the tests can compare the active
    // setting by pointer.
    GraphicQualityPtr low = Setting("low", 0, 2, false);
    GraphicQualityPtr medium = Setting("medium", 2, 1, true);
    GraphicQualityPtr high = Setting("high", 4, 0, true);

    // A manager with the three settings (and an empty entry) registered and the defaults set as
    // asked, not started yet.
    GraphicsQualityManager& MakeManager(bool withLow = true, bool withMedium = true,
                                        bool withHigh = true) {
        auto* manager = MakeObject("GraphicsQuality").AddComponent<GraphicsQualityManager>();
        // The order matters: medium is the first usable entry, which makes the fallback to the
        // first registered setting differ from low. The null entry and the one without an
        // identifier have to be passed over.
        manager->registeredQualityTypes = {nullptr, medium, Setting("", 1, 0, true), low, high};
        if (withLow) manager->defaultLowQuality = low;
        if (withMedium) manager->defaultMediumQuality = medium;
        if (withHigh) manager->defaultHighQuality = high;
        return *manager;
    }
};

TEST_F(GraphicsQualityTest, StartPicksTheStoredChoiceElseTheTierDefaultAndStoresIt) {
    struct Case {
        const char* what;
        int tier;
        std::optional<std::string> stored;
        bool withLowDefault;
        const char* applied;
    };
    // A stored name counts only if it is not empty and matches a registered identifier exactly;
    // otherwise the tier decides. The last row leaves out the low default, so tier 1 ends at
    // medium, the first registered setting.
    const std::vector<Case> cases = {
        {"first start, tier 1", 1, std::nullopt, true, "low"},
        {"first start, tier 2", 2, std::nullopt, true, "medium"},
        {"first start, tier 3", 3, std::nullopt, true, "high"},
        {"an unknown tier counts as high", 0, std::nullopt, true, "high"},
        {"the stored choice wins over the tier", 1, "high", true, "high"},
        {"an empty stored choice is no choice", 2, "", true, "medium"},
        {"the match is case-sensitive", 1, "Medium", true, "low"},
        {"a stored name no setting has", 2, "ultra", true, "medium"},
        {"no default for the tier: the first registered", 1, std::nullopt, false, "medium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDevice(1080, 1920, c.tier, 30);
        // The round before stored its own choice, which would win over the tier if it stayed.
        Preferences::DeleteAll();
        if (c.stored) Preferences::SetString(GraphicsQualityManager::PlayerPrefKey, *c.stored);
        GraphicsQualityManager& manager = MakeManager(c.withLowDefault);
        EXPECT_EQ(manager.ActiveQuality(), nullptr);  // before its start
        // The manager picks its setting in its start, which runs with this step and not when the
        // component is added.
        Step();
        ASSERT_NE(manager.ActiveQuality(), nullptr);
        const GraphicQualityAsset& applied = *manager.ActiveQuality();
        EXPECT_EQ(applied.qualityIdentifier, c.applied);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), applied.qualityLevelIndex);
        EXPECT_EQ(QualitySettings::masterTextureLimit(), applied.textureQualityLimit);
        // The choice is stored even when it came from the tier, so a later start finds it as the
        // stored one.
        EXPECT_EQ(Preferences::GetString("ZOLT.GraphicQualityType"), c.applied);
        // Destroyed at once, so the next round does not begin with two managers.
        engine::Object::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(GraphicsQualityTest, WithNoSettingAtAllNothingIsAppliedOrStored) {
    auto* manager = MakeObject("GraphicsQuality").AddComponent<GraphicsQualityManager>();
    manager->registeredQualityTypes = {nullptr, nullptr};
    const int level = QualitySettings::GetQualityLevel();
    Step();
    EXPECT_EQ(manager->ActiveQuality(), nullptr);
    // Asking directly must not invent a setting either when the list holds only null entries.
    EXPECT_EQ(manager->GetOrDetectQuality(), nullptr);
    EXPECT_FALSE(Preferences::HasKey("ZOLT.GraphicQualityType"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
    EXPECT_EQ(Atlas::GetAtlasType(), Atlas::AtlasType::HD);
}

TEST_F(GraphicsQualityTest, ARestartAppliesStoresAndLoadsTheStartScene) {
    int startScenes = 0;
    // Counts the loads of the start scene. The callback refers to a local variable, so it must not
    // be called after the test has returned.
    engine::SceneManager::Register("Start Scene", [&startScenes] { ++startScenes; });
    GraphicsQualityManager& manager = MakeManager();
    Step();
    ASSERT_EQ(manager.ActiveQuality(), high);

    manager.SetQuality(nullptr, true);  // nothing: no setting, no restart
    Step();
    EXPECT_EQ(manager.ActiveQuality(), high);
    EXPECT_EQ(startScenes, 0);

    // The setting is applied and stored during the call, as the checks before the next step show;
    // the scene is loaded only in that step.
    manager.SetQuality(low, true);
    EXPECT_EQ(manager.ActiveQuality(), low);
    EXPECT_EQ(Preferences::GetString("ZOLT.GraphicQualityType"), "low");
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
    Step();
    EXPECT_EQ(startScenes, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Start Scene");
    EXPECT_EQ(GraphicsQualityManager::Instance(), &manager);  // kept across the load
}

TEST_F(GraphicsQualityTest, ApplyingWithoutAManagerStoresNothing) {
    // The engine settings change even without a manager, but storing the choice needs one, and its
    // absence is logged.
    low->ApplyQualityChanges();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(Preferences::HasKey("ZOLT.GraphicQualityType"));
    EXPECT_TRUE(log.Contains("An instance of ZOLT::GraphicsQualityManager is needed in the scene"));
}

TEST_F(GraphicsQualityTest, TheOptionsAreTheNonEmptyIdentifiersInOrder) {
    // The order is that of registration and not of quality level, which would put low first.
    EXPECT_EQ(MakeManager().GetQualityOptions(),
              (std::vector<std::string>{"medium", "low", "high"}));
}

TEST_F(GraphicsQualityTest, TheAtlasRuleReadsFlagsScreenApiLevelAndSetting) {
    // NotStarted means that a manager exists but has no active setting yet, which is not the same
    // as None.
    enum class Manager { None, NotStarted, HD, SD };
    struct Case {
        const char* what;
        bool forceHD, forceSD;
        int width, height, api;
        Manager manager;
        Atlas::AtlasType expected;
    };
    using T = Atlas::AtlasType;
    // The rows follow the order of the rules: forced HD beats forced SD, then come the small
    // screen, the API level and the active setting, with HD when nothing decides. A screen is
    // small only if both sides are within the limits, so 501 by 800 and 480 by 851 move on to the
    // later rules.
    const std::vector<Case> cases = {
        {"both forced", true, true, 480, 800, 20, Manager::SD, T::HD},
        {"forced SD", false, true, 1080, 1920, 30, Manager::HD, T::SD},
        {"480 by 800", false, false, 480, 800, 30, Manager::HD, T::SD},
        {"500 by 850, the largest small screen", false, false, 500, 850, 30, Manager::HD, T::SD},
        {"501 by 800: the later rules", false, false, 501, 800, 30, Manager::HD, T::HD},
        {"480 by 851: the later rules", false, false, 480, 851, 30, Manager::HD, T::HD},
        {"API level 20", false, false, 1080, 1920, 20, Manager::HD, T::SD},
        {"API level 21, an SD setting", false, false, 1080, 1920, 21, Manager::SD, T::SD},
        {"API level 21, an HD setting", false, false, 1080, 1920, 21, Manager::HD, T::HD},
        {"a manager not started yet", false, false, 1080, 1920, 30, Manager::NotStarted, T::HD},
        {"no manager", false, false, 1080, 1920, 30, Manager::None, T::HD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are static, so both are written in each round, or a forced value would carry
        // over into the next row.
        Atlas::forceHD = c.forceHD;
        Atlas::forceSD = c.forceSD;
        SetDevice(c.width, c.height, 3, c.api);
        GraphicsQualityManager* manager = nullptr;
        if (c.manager != Manager::None) {
            manager = &MakeManager();
            // Passing false applies the setting without a restart. With no step taken, a
            // NotStarted manager is left without an active setting.
            if (c.manager != Manager::NotStarted)
                manager->SetQuality(c.manager == Manager::HD ? high : low, false);
        }
        EXPECT_EQ(Atlas::GetAtlasType(), c.expected);
        // Must go before the next round, since the last row expects that no manager is left.
        if (manager) engine::Object::DestroyImmediate(&manager->gameObject());
    }
}

}  // namespace zolt::graphics_quality_test
