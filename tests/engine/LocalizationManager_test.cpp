/*
 * Checks language choice, term lookup and re-localizing on a manager that is mostly filled from
 * one small in-memory table. The Manager helper loads that table in its constructor, so a test
 * begins with a language already current, and LogCapture objects collect the log lines that are
 * part of the expected result. A language switch changes what lookups return, is passed to the
 * save callback unless told otherwise, and calls the registered targets. The last two tests build
 * the manager from the default folder and from a folder that does not exist.
 */
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/RightToLeft.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zolt::engine;

namespace {

// The table is tab-separated: a header cell gives a language name and, in brackets, its code and
// flags, and each later row starts with its term. OnlyEnglish has text in one column and Empty in
// none, which gives the fallback test its two cases. The Arabic Gold text holds a literal 150
// instead of the parameter, so digit order can be checked.
constexpr const char* kTable =
    "Term\tEnglish [en]\tGerman [de]\tArabic [ar, rtl]\tKlingon [tlh, disabled]\n"
    "Days\tDays\tTage\t\u0623\u064A\u0627\u0645\tjaj\n"
    "Gold\tYou have {[AMOUNT]} gold\tDu hast {[AMOUNT]} Gold\t\u0644\u062F\u064A\u0643 150 "
    "\u0630\u0647\u0628\n"
    "OnlyEnglish\tEnglish only\t\t\t\n"
    "Empty\t\t\t\t\n";

// Letters in reading order and unshaped, exactly as the Arabic column of the table holds them.
const std::string kDaysArabic = "\u0623\u064A\u0627\u0645";

// The folder name is empty, and the terms come from the AddTerms call. Column order matters,
// because the first language becomes current when nothing else was chosen.
struct Manager : LocalizationManager {
    Manager() : LocalizationManager("") { AddTerms(kTable, "test.tsv"); }
};

struct Target : LocalizeTarget {
    std::function<void(bool)> onLocalize;
    int calls = 0;
    void OnLocalize(bool force) override {
        ++calls;
        if (onLocalize) onLocalize(force);
    }
};

}  // namespace

TEST(LocalizationManager, StartsInTheFirstLanguageAndListsOfferedOnes) {
    Manager m;
    EXPECT_EQ(m.CurrentLanguage(), "English");
    EXPECT_EQ(m.CurrentLanguageCode(), "en");
    EXPECT_FALSE(m.IsRight2Left());
    EXPECT_EQ(m.GetAllLanguages(), (std::vector<std::string>{"English", "German", "Arabic"}));
    // With false the disabled Klingon is listed too: 3 offered and 1 disabled make 4.
    EXPECT_EQ(m.GetAllLanguages(false).size(), 4u);
}

TEST(LocalizationManager, HasLanguageDiscardsTheRegionAndSkipsDisabledLanguages) {
    Manager m;
    struct Case {
        const char* name;
        bool allowDiscardRegion;
        bool expected;
    };
    // Letter case is ignored, but a region in round or square brackets is dropped only when the
    // flag allows it. "(Egypt)" has no language name before its region, so it must not match
    // anything.
    for (const auto& c :
         {Case{"English", true, true}, Case{"english", false, true},
          Case{"English (United States)", true, true},
          Case{"English (United States)", false, false}, Case{"German [Austria]", true, true},
          Case{"Romanian", true, false}, Case{"Klingon", true, false}, Case{"", true, false},
          Case{"(Egypt)", true, false}})
        EXPECT_EQ(m.HasLanguage(c.name, c.allowDiscardRegion), c.expected) << c.name;
    // With the last argument false the disabled Klingon counts, although the same name fails above
    // with the default arguments.
    EXPECT_TRUE(m.HasLanguage("Klingon", true, true, false));
    EXPECT_EQ(m.GetSupportedLanguage("arabic (Egypt)"), "Arabic");
    EXPECT_EQ(m.GetLanguageCode("Arabic"), "ar");
}

TEST(LocalizationManager, RightToLeftCodes) {
    Manager m;
    // Hebrew and Persian are not in the table, so the answer must come from the code itself and
    // not from the rtl flag of a column. Case and region do not matter.
    for (const char* code : {"ar", "AR", "ar-SA", "he", "fa"})
        EXPECT_TRUE(m.IsRight2Left(code)) << code;
    for (const char* code : {"en", "de-AT", "", "tlh"}) EXPECT_FALSE(m.IsRight2Left(code)) << code;
}

TEST(LocalizationManager, SwitchesLanguageAndRemembersItThroughTheStore) {
    // These variables outlive the managers below, so a later manager can read what an earlier one
    // saved.
    std::string saved;
    int saves = 0;
    auto load = [&] { return saved; };
    auto save = [&](const std::string& name) {
        saved = name;
        ++saves;
    };
    {
        Manager m;
        m.SetLanguageStore(load, save);
        EXPECT_TRUE(m.SetLanguageAndCode("German", "de"));
        EXPECT_EQ(m.CurrentLanguage(), "German");
        EXPECT_EQ(m.GetTranslation("Days"), "Tage");
        // An unforced repeat returns false and does not save. Only the first switch and the forced
        // one reach the store, hence 2 saves.
        EXPECT_FALSE(m.SetLanguageAndCode("German", "de"));  // already current, not forced
        EXPECT_TRUE(m.SetLanguageAndCode("German", "de", true, true));
        EXPECT_EQ(saves, 2);

        LogCapture log;
        // A refused name must leave the current language alone and say so in the log.
        EXPECT_FALSE(m.SetCurrentLanguage("Romanian"));
        EXPECT_EQ(m.CurrentLanguage(), "German");
        EXPECT_TRUE(log.Contains("language \"Romanian\" is not offered; staying in \"German\""));

        // The region is dropped, and the empty code is filled from the table, so the current code
        // becomes "ar".
        EXPECT_TRUE(m.SetLanguageAndCode("Arabic (Egypt)", "", false));  // not remembered
        EXPECT_EQ(m.CurrentLanguage(), "Arabic");
        EXPECT_EQ(m.CurrentLanguageCode(), "ar");
        EXPECT_TRUE(m.IsRight2Left());
    }
    EXPECT_EQ(saved, "German");

    LocalizationManager next("");
    // The store is set before the terms are added, because the remembered name is applied once the
    // languages are known, with no call to set it.
    next.SetLanguageStore(load, save);
    next.AddTerms(kTable, "test.tsv");
    EXPECT_EQ(next.CurrentLanguage(), "German");

    // A remembered value that the table does not offer is logged; the start-up language is used.
    saved = "Klingon";
    LogCapture log;
    LocalizationManager third("");
    third.SetLanguageStore(load, save);
    third.SetStartupLanguage("Arabic (Saudi Arabia)");
    third.AddTerms(kTable, "test.tsv");
    EXPECT_EQ(third.CurrentLanguage(), "Arabic");
    EXPECT_TRUE(log.Contains("remembered language \"Klingon\" is not offered"));
}

TEST(LocalizationManager, ArabicTermComesOutShapedAndReordered) {
    Manager m;
    m.SetCurrentLanguage("Arabic");
    const auto fixed = m.GetTranslation("Days");
    // These are the presentation forms in display order, last letter first: isolated meem, final
    // alef, initial yeh, isolated alef with hamza.
    EXPECT_EQ(fixed, "\uFEE1\uFE8E\uFEF3\uFE83");
    EXPECT_EQ(m.GetTranslation("Days"), fixed);  // from the cache, same text
    // With false as second argument the stored text comes back unfixed, even after the fixed one
    // was cached.
    EXPECT_EQ(m.GetTranslation("Days", false), kDaysArabic);
    // Digits keep their order; with a line length the text is broken.
    const auto gold = m.GetTranslation("Gold");
    EXPECT_NE(gold.find(" 150 "), std::string::npos);
    // The third argument is the line length. The expected text is built from the unfixed one, so
    // shaping and breaking must happen in a single Fix and not one after the other.
    EXPECT_EQ(m.GetTranslation("Gold", true, 5),
              RightToLeft::Fix(m.GetTranslation("Gold", false), 5));
    EXPECT_NE(m.GetTranslation("Gold", true, 5).find('\n'), std::string::npos);
    // The fix of a language that is not right to left does nothing.
    m.SetCurrentLanguage("English");
    EXPECT_EQ(m.GetTranslation("Days"), "Days");
    // The last argument names a language for this one lookup, so the Arabic fix applies while
    // English stays current.
    EXPECT_EQ(m.GetTranslation("Days", true, 0, true, false, nullptr, "Arabic"), fixed);
    EXPECT_EQ(LocalizationManager::ApplyRTLfix(kDaysArabic), fixed);
}

TEST(LocalizationManager, FallsBackToEnglishAndReportsAMissingTermOnce) {
    Manager m;
    m.SetCurrentLanguage("German");
    EXPECT_EQ(m.GetTranslation("OnlyEnglish"), "English only");
    m.SetCurrentLanguage("Arabic");
    EXPECT_EQ(m.GetTranslation("OnlyEnglish"), "English only");  // fixing English changes nothing

    LogCapture log;
    // Each round misses both terms, 200 misses in all, yet only one line per term may be logged. A
    // term whose cells are all empty counts as missing, like an unknown one.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(m.GetTranslation("NoSuchTerm"), "");
        EXPECT_EQ(m.GetTranslation("Empty"), "");
    }
    EXPECT_EQ(log.Count("no translation of term \"NoSuchTerm\""), 1u);
    EXPECT_EQ(log.Count("no translation of term \"Empty\""), 1u);
    EXPECT_EQ(log.Lines().size(), 2u);

    // A failed probe must clear the output text instead of leaving the old value in it.
    std::string text = "stale";
    EXPECT_FALSE(m.TryGetTranslation("WatchTowerAbility7", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(log.Contains("WatchTowerAbility7"));  // a probe is not a fault
    EXPECT_TRUE(m.TryGetTranslation("Days", text, false));
    EXPECT_EQ(text, kDaysArabic);
}

TEST(LocalizationManager, AppliesParametersOnlyWhenAsked) {
    Manager m;
    const TranslationParameters params{{"AMOUNT", "7"}};
    EXPECT_EQ(m.GetTranslation("Gold"), "You have {[AMOUNT]} gold");
    // The fifth argument turns parameters on; the key is given without its {[ ]} marks. A null map
    // leaves the placeholder in the text.
    EXPECT_EQ(m.GetTranslation("Gold", true, 0, true, true, &params), "You have 7 gold");
    EXPECT_EQ(m.GetTranslation("Gold", true, 0, true, true, nullptr), "You have {[AMOUNT]} gold");
}

TEST(LocalizationManager, LocalizeAllCallsEveryTargetAndToleratesUnregistering) {
    Manager m;
    Target a, b, c, late;
    m.RegisterTarget(&a);
    m.RegisterTarget(&b);
    m.RegisterTarget(&c);
    m.RegisterTarget(&a);  // once is enough
    EXPECT_EQ(m.TargetCount(), 3u);

    bool forced = false;
    a.onLocalize = [&](bool force) { forced = force; };
    m.LocalizeAll(true);
    EXPECT_TRUE(forced);
    EXPECT_EQ(a.calls + b.calls + c.calls, 3);

    // During a pass: a target removes itself and the one after it and adds a new one.
    b.onLocalize = [&](bool) {
        // The pass is still running here, so c must be skipped although it was registered when the
        // pass began. Of three targets two leave and one joins, which leaves a and late.
        m.UnregisterTarget(&b);
        m.UnregisterTarget(&c);
        m.RegisterTarget(&late);
    };
    m.LocalizeAll(false);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(late.calls, 0);  // joined during the pass
    EXPECT_EQ(m.TargetCount(), 2u);

    // A language switch re-localizes the rest.
    m.SetCurrentLanguage("German");
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(late.calls, 1);
    m.UnregisterTarget(&a);
    m.UnregisterTarget(&late);
    // Removing a target that is already gone has no effect.
    m.UnregisterTarget(&late);
    EXPECT_EQ(m.TargetCount(), 0u);
    m.LocalizeAll(true);
    EXPECT_EQ(a.calls, 3);
}

TEST(LocalizationManager, ShippedTablesOfferTheNineLanguages) {
    // The capture begins before the manager is built, so messages from loading the tables are seen
    // as well.
    LogCapture log;
    LocalizationManager m;
    EXPECT_EQ(m.GetAllLanguages().size(), 9u);
    EXPECT_EQ(m.GetTranslation("Minute"), "Minute");
    ASSERT_TRUE(m.SetLanguageAndCode("Arabic", "ar"));
    EXPECT_EQ(m.GetTranslation("Days"), "\uFEE1\uFE8E\uFEF3\uFE83");
    EXPECT_FALSE(log.Contains("Localization"));
}

TEST(LocalizationManager, EmptyFolderGivesNoLanguagesAndEmptyTexts) {
    LogCapture log;
    LocalizationManager m("/nonexistent/localization");
    // A folder that cannot be read costs one log message; lookups then give empty results instead
    // of failing.
    EXPECT_EQ(m.CurrentLanguage(), "");
    EXPECT_TRUE(m.GetAllLanguages().empty());
    EXPECT_FALSE(m.HasLanguage("English"));
    EXPECT_EQ(m.GetTranslation("Days"), "");
    EXPECT_TRUE(log.Contains("cannot read term folder /nonexistent/localization"));
}
