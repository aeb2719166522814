/*
 * Checks the localization package from both ends: the term files that ship with the game, and the
 * accessor functions that windows call to read them. ShippedTables loads a private
 * LocalizationManager from the data folder, so its tests look straight into the term table and do
 * not touch the current language. GamePackage works on the shared instance that the accessors
 * read, adds small tables made in the test, switches language and puts English back in its
 * teardown. A plain test compares script_terms.txt with the compiled accessor list, entry by
 * entry, and another pins the placeholder replacement that callers apply to the texts.
 */
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"

#include "engine/LocalizationManager.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::LocalizationManager;
using zolt::engine::LogCapture;
using zolt::engine::TermTable;

namespace {

// A C++ name cannot begin with a digit, so the constant gets a leading underscore while its value
// stays the bare term. The second pair has an underscore before the number in the name but none in
// the term. Both are checked while compiling, so a wrong value stops the build.
static_assert(ScriptTerms::_2ndBuilderName == "2ndBuilderName");
static_assert(ScriptTerms::autoRenewableSubscriptionCollectCancellationNotice_1 ==
              "autoRenewableSubscriptionCollectCancellationNotice1");

// The placeholders that callers replace in the texts.
const std::set<std::string, std::less<>> kCallerPlaceholders = {
    "{ACTIVE_BOOSTER}", "{ALLIANCE_NAME}", "{AMOUNT}", "{AMOUNT_STAMINA}", "{AMOUNT_XP_POINTS}",
    "{Amount}", "{BUFF_CAP_PERCENT}", "{BUFF_NAME}", "{BUFF_PERCENT}", "{Building}",
    "{COORDINATES}", "{CURRENCY_COMMON}", "{CUSTOMER_NAME}", "{DAILY_GOLD}", "{DAYS}",
    "{DIFFICULTY}", "{EMAIL_ADDRESS}", "{ENEMY_NAME}", "{EQUIPMENT_LEVEL}", "{EQUIPMENT_TYPE}",
    "{Equipment}", "{FORT}", "{FRIEND_NAME}", "{FRONT_NUMBER}", "{GOLD_AMOUNT}", "{GOLD_CAP}",
    "{GOLD_COST}", "{GOLD_VALUE}", "{HERO_NAME}", "{ITEM_AMOUNT}", "{ITEM_LEVEL}", "{ITEM_NAME}",
    "{KINGDOM_A_NUMBER}", "{KINGDOM_B_NUMBER}", "{KINGDOM_NUMBER}", "{LANGUAGE}", "{LEVEL}",
    "{LIMIT}", "{Level}", "{MONSTER}", "{MONSTER_FORT}", "{MONTH}", "{MONTHS_SUBSCRIBED}",
    "{MarchType}", "{NAME}", "{NUMBER}", "{PACK_NAME}", "{PERCENT}", "{PLAYER}", "{PLAYER_NAME}",
    "{POINTS}", "{PP}", "{PRESET_NAME}", "{PRICE}", "{Player}", "{Player1}", "{REAL_TIME}",
    "{REFERRAL_CODE}", "{REMAINING_TIME}", "{RESOURCE}", "{RESOURCE_NAME}", "{Research}",
    "{SUPPLY_LEVEL}", "{SUPPLY_NAME}", "{SUPPLY_SLOT_NUMBER}", "{SUPPLY_TYPE}", "{Supply}",
    "{TEXT}", "{TIER}", "{TIME}", "{TIMESTAMP}", "{TITLE_NAME}", "{TOTAL_GOLD}",
    "{TOTAL_GOLD_AMOUNT}", "{TOTAL_RESOURCE}", "{ToS}", "{Timer}", "{User}", "{rankLevel}",
    // Replaced by the supplies confirmation and the equipment and supplies chests as well.
    "{SUM_REAL_TIME}", "{EQUIPMENT_AMOUNT}", "{SUPPLIES_AMOUNT}"};

// The fixture and the term list test both take the folder from here, so they look at the same
// data.
std::string DataFolder() {
    return LocalizationManager::DefaultFolder();
}

// The brace placeholders of a text, in order; a brace that does not close is returned as it stands
// so that it shows up as unknown.
std::vector<std::string> Placeholders(const std::string& text) {
    // For example "{A} of {B}" gives {A} and {B}, "{A{B}" gives "{A" and {B}, and a lone "}" is
    // returned as "}". The broken pieces are not in kCallerPlaceholders, so the test that looks
    // texts up there fails on them.
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}') {
            found.emplace_back("}");
        } else if (text[at] == '{') {
            // Searching for either brace finds a second opening brace before the first one is
            // closed.
            const auto close = text.find_first_of("{}", at + 1);
            if (close == std::string::npos || text[close] == '{') {
                // With no further brace in the text just the "{" is kept; otherwise the piece up
                // to the next "{" is. The position is not moved, so the scan goes on inside the
                // piece and reads the inner brace as a placeholder of its own.
                found.emplace_back(text.substr(at, close == std::string::npos ? 1 : close - at));
                continue;
            }
            found.push_back(text.substr(at, close - at + 1));
            // The loop's own step then moves past the closing brace. Without this the brace would
            // be met again and reported as a stray one.
            at = close;
        }
    }
    return found;
}

// The package with the game's own tables, read the way the game reads them.
class ShippedTables : public ::testing::Test {
protected:
    // The log capture lives only as long as this method, so the number of lines logged during
    // loading is kept in loadLog_ for the first test. A missing English column is a fatal failure
    // here, and the test body is then not run with an invalid index.
    void SetUp() override {
        LogCapture log;
        manager_.InitializeIfNeeded();
        loadLog_ = log.Lines().size();
        english_ = Table().LanguageIndex("English");
        ASSERT_NE(english_, TermTable::npos);
    }
    const TermTable& Table() { return manager_.Terms(); }
    // Gives null where the table has no English text for the term, so callers check the pointer
    // before they read it.
    const std::string* English(std::string_view term) { return Table().Find(term, english_); }

    // An instance of the fixture's own, apart from LocalizationManager::Instance(), so tables
    // added by the GamePackage tests do not show up here.
    LocalizationManager manager_{DataFolder()};
    std::size_t english_ = TermTable::npos;
    std::size_t loadLog_ = 0;
};

}  // namespace

// The names are compared as a vector, so the order of the languages counts as well as their
// presence.
TEST_F(ShippedTables, ReadCleanlyWithTheNineLanguages) {
    EXPECT_EQ(loadLog_, 0u) << "the term files should load without a complaint";
    std::vector<std::string> names;
    for (const auto& l : Table().Languages()) names.push_back(l.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"English", "Spanish", "Portuguese", "Russian", "Turkish",
                                        "Italian", "French", "German", "Arabic"}));
}

// Collects the failures instead of stopping at the first, so one run tells how many terms lack a
// text. A text that is present but empty counts as missing.
TEST_F(ShippedTables, EveryAccessorTermHasAnEnglishText) {
    std::vector<std::string> missing;
    for (const auto& a : ScriptLocalization::Accessors()) {
        const auto* text = English(a.term);
        if (!text || text->empty()) missing.emplace_back(a.term);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " terms without English text, first "
                                 << (missing.empty() ? "" : missing.front());
}

TEST_F(ShippedTables, TermsLookedUpByNameHaveAnEnglishText) {
    // One member of each family whose name callers build at run time, and the language names the
    // language list and the chat translate.
    std::vector<std::string> terms = {"SupplyItem1",
                                      "SupplyItem14",
                                      "EquipmentType_boots",
                                      "Equipment_helmet3",
                                      "InfantryTroopsTier1",
                                      "SiegeTroopsTier5",
                                      "CastleBuildingTip",
                                      "HallOfWarBuildingTip",
                                      "WallsMoreInformationTooltip",
                                      "WatchTowerMoreInfoTooptip",
                                      "WatchTowerAbilityMaxLevel",
                                      "HeroSkillFoodProductionToolTip",
                                      "HeroSkillRallyTroopAttackTooltip",
                                      "TheKing",
                                      "TheWhippingBoy",
                                      "troopDefenseBoosterTitle",
                                      "troopAttackBoosterItemTitle",
                                      "BoostsMenuEconomySpeed",
                                      "DailyTasksDestroyMonsterSingle",
                                      "EventGatherFood",
                                      "KvkEventKillTier5",
                                      "PushCategoryTitle3",
                                      "PushTitle20",
                                      "ShieldDeactivatedReportReasonWarZone",
                                      "MonsterFortchristmas",
                                      "MonsterForthalloween",
                                      "ReinforcementSentMessage",
                                      "Minute"};
    // Hungarian is not among the nine languages of the tables, but its name is a term too and
    // needs an English text.
    for (const char* language : {"English", "Spanish", "Portuguese", "Russian", "Turkish",
                                 "Italian", "French", "German", "Arabic", "Hungarian"})
        terms.emplace_back(language);
    for (const auto& term : terms) {
        const auto* text = English(term);
        EXPECT_TRUE(text && !text->empty()) << term;
    }
}

// Goes through each pair of a name and a language, 9 by 9 with the nine languages above. Only the
// presence of a text is checked, not what it says.
TEST_F(ShippedTables, GameLanguageNamesAreTranslatedIntoEveryLanguage) {
    for (const char* name : {"English", "Spanish", "Portuguese", "Russian", "Turkish", "Italian",
                             "French", "German", "Arabic"})
        for (std::size_t l = 0; l < Table().Languages().size(); ++l)
            EXPECT_NE(Table().Find(name, l), nullptr)
                << name << " in " << Table().Languages()[l].name;
}

// Works in the opposite direction to the next test: here a listed placeholder that no English text
// holds fails, there a placeholder in a text that the list lacks fails. A new placeholder
// therefore has to go into both the texts and kCallerPlaceholders.
TEST_F(ShippedTables, EveryCallerPlaceholderIsInSomeEnglishText) {
    std::set<std::string, std::less<>> used;
    for (std::size_t t = 0; t < Table().TermCount(); ++t)
        if (const auto* text = Table().Find(t, english_))
            for (auto& p : Placeholders(*text)) used.insert(std::move(p));
    for (const auto& p : kCallerPlaceholders)
        EXPECT_TRUE(used.count(p)) << p << " is replaced by callers but no text holds it";
}

TEST_F(ShippedTables, TextsHoldOnlyKnownPlaceholdersAndTranslationsKeepThem) {
    for (std::size_t t = 0; t < Table().TermCount(); ++t) {
        const auto* english = Table().Find(t, english_);
        std::multiset<std::string> expected;
        // A term without English text leaves the expected set empty, so a translation of it may
        // hold no placeholder at all.
        if (english)
            for (auto& p : Placeholders(*english)) expected.insert(std::move(p));
        // English is one of the languages walked, so its own texts are checked against the known
        // list too.
        for (std::size_t l = 0; l < Table().Languages().size(); ++l) {
            const auto* text = Table().Find(t, l);
            // A missing translation is allowed.
            if (!text) continue;
            std::multiset<std::string> found;
            for (auto& p : Placeholders(*text)) {
                EXPECT_TRUE(kCallerPlaceholders.count(p))
                    << Table().TermName(t) << " (" << Table().Languages()[l].name << ") holds "
                    << p;
                // Moved only after the check above, which still needs the text for its message.
                found.insert(std::move(p));
            }
            // Turning the multisets into sets drops the counts: a translation may repeat {LEVEL}
            // or change the order, but may not lose a placeholder or bring in one that the English
            // text lacks.
            EXPECT_EQ(std::set<std::string>(found.begin(), found.end()),
                      std::set<std::string>(expected.begin(), expected.end()))
                << Table().TermName(t) << " in " << Table().Languages()[l].name;
        }
    }
}

TEST_F(ShippedTables, ItemChooserFindsBookmarkSlotsByItsEnglishTitle) {
    // The use-several road raises the bookmark capacity only for this exact title.
    ASSERT_NE(English("BookmarkSlots"), nullptr);
    EXPECT_EQ(*English("BookmarkSlots"), "Bookmark Slots");
}

// Covers four types by five tiers, 20 names. If two troops shared a name, a lookup from the shown
// name back to the troop could not tell them apart.
TEST_F(ShippedTables, TroopNamesAreUniqueSoReverseLookupsFindOneTroop) {
    std::set<std::string> names;
    for (const char* type : {"Infantry", "Ranged", "Cavalry", "Siege"})
        for (int tier = 1; tier <= 5; ++tier) {
            const auto* name = English(std::string(type) + "TroopsTier" + std::to_string(tier));
            ASSERT_NE(name, nullptr) << type << tier;
            // insert() reports false in second when the name is already in the set.
            EXPECT_TRUE(names.insert(*name).second) << *name << " names two troops";
        }
}

// Each line holds a term and, if the accessor is named differently, the accessor after it. Blank
// lines and lines that start with # are skipped.
TEST(ScriptTermList, MatchesTheGeneratedAccessors) {
    std::ifstream in(DataFolder() + "/script_terms.txt");
    ASSERT_TRUE(in) << "cannot read script_terms.txt";
    std::vector<std::pair<std::string, std::string>> listed;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string term, accessor;
        // On a line with one word the second read fails and leaves accessor empty, and the term
        // then serves as the accessor's name too.
        words >> term >> accessor;
        listed.emplace_back(accessor.empty() ? term : accessor, term);
    }
    const auto accessors = ScriptLocalization::Accessors();
    // Fatal, because the loop below indexes both lists with the same counter. The lists must agree
    // in order, not just in content, so inserting a term in the middle of the file shifts each
    // later pair until the accessors are generated again.
    ASSERT_EQ(listed.size(), accessors.size()) << "run tools/gen_script_localization.py";
    EXPECT_EQ(accessors.size(), ScriptTerms::Count);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].first, accessors[i].name) << "run tools/gen_script_localization.py";
        EXPECT_EQ(listed[i].second, accessors[i].term);
    }
}

namespace {

// The game's own package, switched to a language made for the test and restored afterwards.
class GamePackage : public ::testing::Test {
protected:
    // The same instance is shared by the whole test program, so a language or table left behind
    // would leak into later tests.
    LocalizationManager& Package() { return LocalizationManager::Instance(); }
    // Runs after a failed ASSERT as well, so a test that stops half way still leaves English
    // selected.
    void TearDown() override {
        Package().Reload();
        Package().SetLanguageAndCode("English", "", false, true);
    }
};

}  // namespace

// Gives each term a text made from its own name, so an accessor wired to the wrong term shows that
// other term's name between the angle brackets.
TEST_F(GamePackage, EachAccessorReadsItsOwnTerm) {
    // Tables are tab separated: a header with Term and the language with its code in brackets,
    // then one row for each term.
    std::string table = "Term\tMarked [qps]\n";
    for (const auto& a : ScriptLocalization::Accessors())
        table += std::string(a.term) + "\t<<" + std::string(a.term) + ">>\n";
    // The language Marked exists only through this table, so the table has to be added before the
    // language can be selected.
    ASSERT_TRUE(Package().AddTerms(table, "marked.tsv"));
    ASSERT_TRUE(Package().SetLanguageAndCode("Marked", "", false));

    for (const auto& a : ScriptLocalization::Accessors())
        EXPECT_EQ(a.read(), "<<" + std::string(a.term) + ">>") << a.name;
    EXPECT_EQ(ScriptLocalization::_2ndBuilderName(), "<<2ndBuilderName>>");
    EXPECT_EQ(ScriptLocalization::autoRenewableSubscriptionCollectCancellationNotice_1(),
              "<<autoRenewableSubscriptionCollectCancellationNotice1>>");
    EXPECT_EQ(ScriptLocalization::autoRenewableSubscriptionCollectCancellationNotice_2(),
              "<<autoRenewableSubscriptionCollectCancellationNotice2>>");
    // Rows were made for the accessors' terms, and SupplyItem3 did not get one, so the text comes
    // from the shipped English table.
    EXPECT_EQ(ScriptLocalization::Translate("SupplyItem3"), "Sharp Flint");  // English fallback
}

// Accessors look the text up at each call. A window that keeps a returned text has to read it
// again after a switch, as the kept English text here shows.
TEST_F(GamePackage, ALanguageSwitchShowsAtTheNextRead) {
    ASSERT_TRUE(Package().SetLanguageAndCode("English", "", false, true));
    const auto english = ScriptLocalization::ActionNotCompleted();
    ASSERT_TRUE(Package().SetLanguageAndCode("German", "", false));
    EXPECT_EQ(ScriptLocalization::ActionNotCompleted(),
              "Die Aktion konnte nicht abgeschlossen werden. Bitte versuche es erneut.");
    EXPECT_EQ(ScriptLocalization::CastleBuildingName(), "Castle");  // no German text: English
    ASSERT_TRUE(Package().SetLanguageAndCode("English", "", false));
    EXPECT_EQ(ScriptLocalization::ActionNotCompleted(), english);
}

// The expected text comes from the same fix the package applies, so that comparison alone would
// pass if the fix did nothing. The other two checks cover this: the shown text must differ from
// the source, and it must still hold 250, not 052.
TEST_F(GamePackage, RightToLeftTextsAreFixedWithTheirDigitsInOrder) {
    const std::string arabic =
        "\u0645\u0643\u0627\u0641\u0622\u062A \u0627\u0644\u0645\u0633\u062A\u0648\u0649 250";
    // The rtl mark in the header is what declares the language as written from right to left.
    ASSERT_TRUE(Package().AddTerms("Term\tArabic [ar, rtl]\nCastleRewardsTitle\t" + arabic + "\n",
                                   "arabic.tsv"));
    ASSERT_TRUE(Package().SetLanguageAndCode("Arabic", "", false));
    const auto shown = ScriptLocalization::CastleRewardsTitle();
    EXPECT_EQ(shown, LocalizationManager::ApplyRTLfix(arabic, 0, true));
    EXPECT_NE(shown, arabic);
    EXPECT_NE(shown.find("250"), std::string::npos);
}

TEST(ScriptLocalizationReplace, ReplacesEveryExactOccurrenceOnly) {
    struct Case {
        const char* text;
        const char* placeholder;
        const char* value;
        const char* expected;
    };
    // Matching respects case, so {LEVEL} leaves {Level} alone. Inserted text is not searched
    // again: "{A}{A}" with the value "x{A}" gives "x{A}x{A}", where a fresh search from the start
    // would find a new {A} each time and never end. An empty placeholder would match at each
    // position, so it has to leave the text unchanged.
    for (const auto& c : {
             Case{"{LEVEL} and {LEVEL}", "{LEVEL}", "7", "7 and 7"},
             Case{"Level {Level}", "{LEVEL}", "7", "Level {Level}"},
             Case{"No placeholder", "{LEVEL}", "7", "No placeholder"},
             Case{"{PLAYER_NAME} joined", "{PLAYER_NAME}", "{PLAYER_NAME}", "{PLAYER_NAME} joined"},
             Case{"{A}{A}", "{A}", "x{A}", "x{A}x{A}"},
             Case{"{A} left", "{A}", "", " left"},
             Case{"unchanged", "", "x", "unchanged"},
         })
        EXPECT_EQ(ScriptLocalization::Replace(c.text, c.placeholder, c.value), c.expected)
            << c.text << " / " << c.placeholder;
}
