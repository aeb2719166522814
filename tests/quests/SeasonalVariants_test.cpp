/*
 * Checks which texts, fort and monster names, shop panels and animator sets SpecialEventHandler
 * gives for a season. Most tests walk a table of rows, each row traced by its input, so one
 * failing row does not hide the next. Some calls take the season as an argument, while the
 * animation calls take none and follow the season set through SpecialEventHooks::SetRunning. The
 * running season and the localization terms are process-wide state, so the fixture puts them back
 * after each test.
 */
#include "core/support/ModelFixture.h"
#include "data/SpecialEventHooks.h"
#include "engine/LocalizationManager.h"
#include "map/MonsterFortCacheResource.h"
#include "map/UIAnimations.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt {
namespace {

using Handler = SpecialEventHandler;
using Season = SpecialEventType;

// Cleans up in its destructor, so a test that stops at a failed ASSERT still leaves no running
// season and no extra terms to the tests after it.
class SeasonalVariantsTest : public test::ModelTest {
protected:
    ~SeasonalVariantsTest() override {
        SpecialEventHooks::Reset();
        // Reloading is limited to tests that really added terms. The language is picked again
        // after the reload, so that later tests in the same process look their texts up in
        // English.
        if (addedTerms_) {
            engine::LocalizationManager::Instance().Reload();
            engine::LocalizationManager::Instance().SetLanguageAndCode("English", "", false, true);
        }
    }
    // Takes tab-separated rows, a term and its English text, each row ended by a newline. The
    // header row is put in front here, so callers pass data rows alone.
    void AddEnglishTerms(const std::string& rows) {
        // ASSERT_TRUE needs a function returning void. When it fails it leaves this helper, not
        // the calling test, and addedTerms_ stays false.
        ASSERT_TRUE(engine::LocalizationManager::Instance().AddTerms("Term\tEnglish [en]\n" + rows,
                                                                     "seasonal-variants-test"));
        addedTerms_ = true;
    }

private:
    bool addedTerms_ = false;
};

TEST_F(SeasonalVariantsTest, ShopNamesAndPanelsBySeason) {
    struct Case {
        Season season;
        const char* shop;
        const char* panel;
    };
    // Shop name and panel do not follow one pattern. ThanksGiving has a panel of its own but the
    // plain "shop", supershop gives "super_shop", and stPatrick keeps its capital P in the shop
    // name alone. The value 42 is no enumerator: the shop falls back to "shop" and the panel is
    // the number as text.
    const Case cases[] = {
        {Season::None, "shop", "none"},
        {Season::Halloween, "shop_halloween", "halloween"},
        {Season::Christmas, "shop_christmas", "christmas"},
        {Season::ThanksGiving, "shop", "thanksgiving"},
        {Season::Chinese, "shop_chinese", "chinese"},
        {Season::stPatrick, "shop_stPatrick", "stpatrick"},
        {Season::easter, "shop_easter", "easter"},
        {Season::fourthofjuly, "shop_fourthofjuly", "fourthofjuly"},
        {Season::supershop, "super_shop", "supershop"},
        {static_cast<Season>(42), "shop", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        EXPECT_EQ(Handler::GetEventShopTypeName(c.season), c.shop);
        EXPECT_EQ(Handler::GetShopEventIllustrationPanel(c.season), c.panel);
    }
}

TEST_F(SeasonalVariantsTest, FirstCharToUpperReportsItsFailures) {
    // Input goes in by pointer, so a missing string (nullptr) and an empty one are two different
    // failures.
    const std::string name = "stPatrick", empty;
    // Just the first character changes: the P inside "stPatrick" was a capital already and stays
    // one.
    EXPECT_EQ(Handler::FirstCharToUpper(&name).value, "StPatrick");
    EXPECT_TRUE(Handler::FirstCharToUpper(&name).ok());
    const auto missing = Handler::FirstCharToUpper(nullptr);
    EXPECT_FALSE(missing.ok());
    // The null case is held to mentioning "input"; the empty case below is held to its full text.
    EXPECT_NE(missing.error.find("input"), std::string::npos);
    const auto blank = Handler::FirstCharToUpper(&empty);
    EXPECT_EQ(blank.error, "input cannot be empty");
    EXPECT_EQ(blank.value, "");
}

TEST_F(SeasonalVariantsTest, SourcesNameTheirMonsterOrFort) {
    // The running season and the season passed to the calls below are both Christmas, so the
    // expected names hold whichever of the two a lookup reads.
    SpecialEventHooks::SetRunning(Season::Christmas);
    const std::string monster = Handler::GetMonsterName(Season::Christmas, false);
    const std::string fort =
        MonsterFortCacheResource::GetFortName(FortDetails::Type::Normal, 1, Season::Christmas);
    const std::string superFort =
        MonsterFortCacheResource::GetFortName(FortDetails::Type::SuperWonder, 1, Season::Christmas);
    struct Case {
        const char* source;
        bool special;
        const char* key;
        std::string name, superName;
    };
    // Sources are matched by exact case. "defeatFort" has the special suffix and gives no key and
    // no name, while "DefeatFort" is not special, gives {MONSTER_FORT} and names a fort. With the
    // last argument true, fort sources name the SuperWonder fort instead of the Normal one.
    const Case cases[] = {
        {"defeatMonsters", true, "", "", ""},
        {"rallyMonsters", true, "", "", ""},
        {"defeatFort", true, "", "", ""},
        {"EventDefeatMonster", false, "{MONSTER}", monster,
         Handler::GetMonsterName(Season::Christmas, true)},
        {"EventRallyMonster", false, "{MONSTER_FORT}", fort, superFort},
        {"DefeatFort", false, "{MONSTER_FORT}", fort, superFort},
        {"Chest", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Handler::HasSpecialSuffix(c.source), c.special);
        EXPECT_EQ(Handler::GetReplacementKeyMonster(c.source), c.key);
        EXPECT_EQ(Handler::GetGenericMonster(c.source, Season::Christmas, false), c.name);
        EXPECT_EQ(Handler::GetGenericMonster(c.source, Season::Christmas, true), c.superName);
    }
    // The table compares names with names from the same lookups, so two empty strings would match
    // there. These two checks rule that out.
    EXPECT_FALSE(monster.empty());
    EXPECT_FALSE(fort.empty());
}

TEST_F(SeasonalVariantsTest, SourceTermsCarryTheSeasonsName) {
    // A term is the prefix, the source and the season's name joined: "Reward" + "Chest" +
    // "Halloween". The dynamic lookup with no season ends in "Dynamic" instead.
    AddEnglishTerms(
        "RewardChestHalloween\tA haunted chest\n"
        "RewardChestDynamic\tA chest of {X}\n");
    EXPECT_EQ(Handler::GetTermTranslation("Reward", "Chest", Season::Halloween), "A haunted chest");
    EXPECT_EQ(Handler::GetDynamicTermTranslation("Reward", "Chest", Season::None),
              "A chest of {X}");
    // Without a translation the text is empty, never the term's name.
    EXPECT_EQ(Handler::GetTermTranslation("Reward", "Chest", Season::easter), "");
    // RewardChestDynamic does exist here, yet Christmas gives an empty text: a season without its
    // own dynamic term does not fall back to the one for None.
    EXPECT_EQ(Handler::GetDynamicTermTranslation("Reward", "Chest", Season::Christmas), "");
}

TEST_F(SeasonalVariantsTest, ShopCurrencySubtitles) {
    AddEnglishTerms(
        "ShopEventCurrencyReceivedReportSubtitleChestChristmas\t{CURRENCY_COMMON} from a chest\n"
        "ShopEventCurrencyReceivedReportSubtitleEventDefeatMonsterDynamic\t"
        "{CURRENCY_COMMON} for the {MONSTER}\n"
        "ShopEventCurrencyReceivedReportSubtitleEventRallyMonsterDynamic\t"
        "{CURRENCY_COMMON} for the {MONSTER_FORT}\n");
    SpecialEventHooks::SetRunning(Season::Christmas);
    const std::string monster = Handler::GetMonsterName(Season::Christmas, false);
    const std::string fort =
        MonsterFortCacheResource::GetFortName(FortDetails::Type::Normal, 1, Season::Christmas);
    struct Case {
        const char* source;
        Season season;
        std::string subtitle;
    };
    // The first two rows reach the same term, ...SubtitleChestChristmas, once with the season
    // inside the source and once with it passed apart. An empty source uses the bare term, which
    // this test does not add, so its expected text is built from whatever the package holds.
    const Case cases[] = {
        {"ChestChristmas", Season::None, "Candy from a chest"},
        {"Chest", Season::Christmas, "Candy from a chest"},
        {"", Season::None,
         ScriptLocalization::Replace(
             ScriptLocalization::Translate("ShopEventCurrencyReceivedReportSubtitle"),
             "{CURRENCY_COMMON}", "Candy")},
        {"EventDefeatMonster", Season::Christmas, "Candy for the " + monster},
        {"EventRallyMonster", Season::Christmas, "Candy for the " + fort},
        // Monster and fort sources have no seasonal term of their own.
        {"EventDefeatFort", Season::Christmas, ""},
        {"Chest", Season::easter, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Handler::GetShopEventReportSubtitle(c.source, c.season, "Candy", false),
                  c.subtitle);
    }
}

TEST_F(SeasonalVariantsTest, MonsterAnimationsFollowTheRunningSeason) {
    UIAnimations sets;
    // Sets are compared by pointer, so each field needs a controller of its own. Shared or null
    // ones would let a wrong choice pass.
    const auto make = [] { return std::make_shared<const engine::AnimatorController>(); };
    sets.ogreAnimator = make();
    sets.wraithAnimator = make();
    sets.dragonAnimator = make();
    sets.halloweenOgreAnimator = make();
    sets.halloweenWraithAnimator = make();
    sets.halloweenDragonAnimator = make();
    sets.christmasOgreAnimator = make();
    sets.christmasWraithAnimator = make();
    // Filled although no row expects it: a handler that picked it at Christmas would return a
    // pointer different from dragonAnimator and fail.
    sets.christmasDragonAnimator = make();
    struct Case {
        Season running;
        UIAnimations::Set ogre, wraith, dragon;
    };
    const Case cases[] = {
        {Season::None, sets.ogreAnimator, sets.wraithAnimator, sets.dragonAnimator},
        {Season::Halloween, sets.halloweenOgreAnimator, sets.halloweenWraithAnimator,
         sets.halloweenDragonAnimator},
        // The dragon keeps its normal set at Christmas.
        {Season::Christmas, sets.christmasOgreAnimator, sets.christmasWraithAnimator,
         sets.dragonAnimator},
        {Season::easter, sets.ogreAnimator, sets.wraithAnimator, sets.dragonAnimator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.running));
        SpecialEventHooks::SetRunning(c.running);
        EXPECT_EQ(Handler::GetOgreAnimation(&sets), c.ogre);
        EXPECT_EQ(Handler::GetWraithAnimation(&sets), c.wraith);
        EXPECT_EQ(Handler::GetDragonAnimation(&sets), c.dragon);
    }
    // Without a holder of sets the answer is null. The last row's season, easter, is still running
    // here.
    EXPECT_EQ(Handler::GetOgreAnimation(nullptr), nullptr);
}

}  // namespace
}  // namespace zolt
