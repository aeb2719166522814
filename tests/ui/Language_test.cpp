// The language switch, the language list and the right-to-left fixes, on the game's own
// localization package (restored to English after each test).
#include "support/UIFixture.h"

#include "core/Bonuses.h"
#include "data/ResearchTypes.h"
#include "data/UtilsHooks.h"
#include "engine/LocalizationManager.h"
#include "engine/SceneManager.h"
#include "ui/ArabicHelper.h"
#include "ui/LanguageOptions.h"
#include "ui/ScriptLocalization.h"
#include "ui/UILanguageButton.h"
#include "ui/UILanguageSelector.h"
#include "ui/UINotificationItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::LocalizationManager;
namespace w = zolt::engine::widgets;

namespace {

// One package serves the whole process, so a language set by one test stays until it is set again;
// LanguageTest therefore sets English at both ends.
LocalizationManager& Package() {
    return LocalizationManager::Instance();
}

// The construction speed's name in the bonuses' table.
std::string BonusName() {
    // The table is read again on each call, so a refresh of the names between two calls is seen.
    return Bonuses::Names()[static_cast<std::size_t>(Bonuses::Type::Construction)];
}

class LanguageTest : public zolt::test::UITest {
public:
    LanguageTest() { Package().SetLanguageAndCode("English", {}, true, false); }
    ~LanguageTest() override {
        // The language has to be back before the two refreshes below, because the tables keep
        // finished texts and take them from the language current at that moment.
        Package().SetLanguageAndCode("English", {}, true, false);
        ResearchTypes::RefreshNames();
        Bonuses::RefreshBonusesNames();
        // The list test sets this flag and leaves it on; it is lifted here even if that test stops
        // early.
        UtilsHooks::SetShuttingDown(false);
    }
};

struct SwitchCase {
    std::string name;
    std::string from, to;
    // False when the package lacks the language; the two flags that follow are then false as well.
    bool switched;
    bool startSceneLoaded;
    bool gameReinitialised;
    std::string days;  // ScriptLocalization::Days() afterwards
};

// GoogleTest finds this by overload and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// LanguageTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LanguageSwitchTest : public LanguageTest, public ::testing::WithParamInterface<SwitchCase> {};

}  // namespace

// Clicks a language row and follows the effects in order: texts, name tables and windows change
// within the click, while a scene load shows one frame later.
TEST_P(LanguageSwitchTest, RebuildsTheGameTheWayTheLanguagesAsk) {
    const SwitchCase& c = GetParam();
    BuildScene();
    Package().SetLanguageAndCode(c.from, {}, true, false);
    int startScenes = 0, initGames = 0;
    // The start scene is replaced by a counter, and so is the hub's game start below, so each case
    // shows which of the two ways was taken.
    engine::SceneManager::Register(UILanguageButton::kStartScene, [&] { ++startScenes; });
    UIHooks::SetInitGame([&] { ++initGames; });
    // Tab-separated terms: the header names the German column and the next line gives
    // ResearchConstruction its German text, which the table checks below look for.
    Package().AddTerms("Term\tGerman [de]\nResearchConstruction\tBaugeschwindigkeit\n", "test");
    UIWindow::Show(panels["A"].get(), true);
    auto& days = WidgetAt<w::Label>("Days", &panels["CityView"]->gameObject(), 0, 0, 100, 30);
    days.gameObject().AddComponent<w::Localize>()->SetTerm("Days");
    // Recording starts after window A was shown, so its opening is not among the events and the
    // switch has to produce the whole list by itself.
    RecordWindowEvents();

    GameObject& row = At("German", uiRoot);
    // The collider gives the row an area that the simulated click can hit.
    row.AddComponent<w::BoxCollider>()->SetSize({200, 40, 0});
    // This field decides the language, not the object's name, which is "German" in each case.
    row.AddComponent<UILanguageButton>()->realLanguage = c.to;
    Step();
    ASSERT_EQ(w::Click(row), w::ClickResult::Clicked);

    EXPECT_EQ(ScriptLocalization::Days(), c.days);
    if (!c.switched) {
        EXPECT_EQ(Package().CurrentLanguage(), c.from);
        EXPECT_EQ(BonusName(), ScriptLocalization::ResearchConstruction());
        // Both counters only grow, so a sum of 0 means that neither way of restarting was taken.
        EXPECT_EQ(initGames + startScenes, 0);
        EXPECT_TRUE(events.empty());
        return;
    }
    EXPECT_EQ(Package().CurrentLanguage(), c.to);
    EXPECT_EQ(days.text(), c.days);  // the managed texts changed at once
    // The names kept in tables follow: the bonuses' and the researches'.
    const std::string construction =
        c.to == "German" ? "Baugeschwindigkeit" : ScriptLocalization::ResearchConstruction();
    EXPECT_EQ(BonusName(), construction);
    // Research names live in a table of their own, so a switch has to refresh it separately from
    // the bonuses.
    EXPECT_EQ(ResearchTypes::Name(ResearchTypes::Type::Economy_Construction), construction);
    EXPECT_EQ(initGames, c.gameReinitialised ? 1 : 0);
    EXPECT_EQ(events, (std::vector<std::string>{"close A", "open CityView"}));  // back to the root
    Step();  // a scene load happens in the next frame
    EXPECT_EQ(startScenes, c.startSceneLoaded ? 1 : 0);
}

// English to German keeps the reading direction and goes through the hub; a switch into or out of
// Arabic changes it and loads the start scene instead. The Arabic text is expected in the form
// ApplyRTLfix gives it, since that is what Days() returns.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSwitchTest,
    ::testing::Values(SwitchCase{"EnglishToGermanReinitialisesThroughTheHub", "English", "German",
                                 true, false, true, "Tage"},
                      SwitchCase{"EnglishToArabicLoadsTheStartScene", "English", "Arabic", true,
                                 true, false, LocalizationManager::ApplyRTLfix("أيام")},
                      SwitchCase{"ArabicToEnglishLoadsTheStartScene", "Arabic", "English", true,
                                 true, false, "Days"},
                      SwitchCase{"ALanguageThePackageLacksChangesNothing", "English", "Klingon",
                                 false, false, false, "Days"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LanguageTest, TheListShowsEachLanguageByItsTranslatedNameOrItsDisplayName) {
    const LanguageNames list = UILanguageSelector::BuildLanguageNameList(Package());
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0], (std::pair<std::string, std::string>{"English", "English"}));
    EXPECT_EQ(list[3], (std::pair<std::string, std::string>{"Russian", "Ру́сский́"}));
    EXPECT_EQ(list[8], (std::pair<std::string, std::string>{"Arabic", "اللغة العربية الفصحى"}));

    BuildScene();
    // The hook supplies the list, so the buttons do not depend on the package's nine languages.
    // Klingon has no translation there and tests the fallback to the display name.
    UIHooks::SetLanguageNameList([] {
        return LanguageNames{
            {"English", "English"}, {"German", "Deutsch"}, {"Klingon", "tlhIngan"}};
    });
    GameObject& options = At("Options", uiRoot);
    options.AddComponent<w::Widget>()->SetDimensions(400, 600);
    GameObject& gridObject = At("Grid", &options);
    auto* selector = options.AddComponent<UILanguageSelector>();
    selector->languageGrid = gridObject.AddComponent<w::Grid>();
    // Called with the grid's object as parent for each language; the button starts 100 wide, so
    // the 400 checked later must come from the selector.
    selector->languageButtonTemplate = [this](GameObject& parent) {
        auto& button = WidgetAt<w::Sprite>("LanguageButton", &parent, 0, 0, 100, 50, 1);
        auto* language = button.gameObject().AddComponent<UILanguageButton>();
        language->languageName = &WidgetAt<w::Label>("Name", &button.gameObject(), 0, 0, 90, 40, 2);
        return &button.gameObject();
    };
    // The list is filled on enabling, so the object is switched off and on once the grid and the
    // template are set.
    options.SetActive(false);
    options.SetActive(true);
    ASSERT_EQ(gridObject.childCount(), 3u);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* b = gridObject.GetChild(i);
        auto* language = b->GetComponent<UILanguageButton>();
        // Joins object name, shown text and language to switch to. German reads
        // "German=German/German": the package's English name for it wins over "Deutsch", while
        // Klingon falls back to "tlhIngan".
        shown.push_back(b->name() + "=" + language->languageName->text() + "/" +
                        language->realLanguage);
        EXPECT_EQ(b->GetComponent<w::Sprite>()->width(), 400);  // stretched to the list
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"English=English/English", "German=German/German",
                                               "Klingon=tlhIngan/Klingon"}));

    options.SetActive(false);
    // The buttons are gone only after a frame, so the count is taken after this step.
    Step();
    EXPECT_EQ(gridObject.childCount(), 0u);

    // Set before the list is filled again, so that the switching off below meets the quitting
    // state and leaves the three buttons.
    UtilsHooks::SetShuttingDown(true);
    options.SetActive(true);
    options.SetActive(false);
    Step();
    EXPECT_EQ(gridObject.childCount(), 3u);  // left alone while the game quits
}

TEST_F(LanguageTest, TheOptionsRowShowsTheCurrentLanguageInItself) {
    BuildScene();
    GameObject& row = At("LanguageRow", uiRoot);
    auto* options = row.AddComponent<LanguageOptions>();
    options->currentLanguage = &WidgetAt<w::Label>("Current", &row, 0, 0, 200, 30);
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(options->currentLanguage->text(), "English");
    Package().SetLanguageAndCode("German", {}, true, false);
    // The row reads the language when it is enabled, so it is switched off and on again after the
    // change. Each language appears under its own name: "English", then "Deutsch".
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(options->currentLanguage->text(), "Deutsch");
}

namespace {

// One widget with an ArabicHelper, woken in a right-to-left or left-to-right language.
struct HelperCase {
    std::string name;
    std::string widget;  // "sprite", "label" or "texture"
    // Null leaves the helper at its defaults; otherwise it is called before the helper wakes.
    std::function<void(ArabicHelper&)> configure;
    bool rightToLeft;
    // What the widget shows afterwards.
    float angleY;
    // The defaults from here on are those of a widget left alone, so a case names only what the
    // helper changes.
    bool widgetEnabled = true;
    w::Alignment alignment = w::Alignment::Automatic;
    w::Pivot pivot = w::Pivot::Center;
    w::AnchorUpdate anchors = w::AnchorUpdate::OnEnable;
};

void PrintTo(const HelperCase& c, std::ostream* os) {
    *os << c.name;
}

class ArabicHelperTest : public LanguageTest, public ::testing::WithParamInterface<HelperCase> {};

}  // namespace

TEST_P(ArabicHelperTest, AppliesItsFixesOnlyInRightToLeft) {
    const HelperCase& c = GetParam();
    if (c.rightToLeft) Package().SetLanguageAndCode("Arabic", {}, true, false);
    GameObject& o = At("Widget", nullptr);
    // Kept inactive while the parts are added, so the helper wakes once, with its settings already
    // in place.
    o.SetActive(false);
    w::Widget* widget = nullptr;
    // Exactly one of the three names has to match, since the checks below use the widget without
    // testing for null.
    if (c.widget == "sprite") widget = o.AddComponent<w::Sprite>();
    if (c.widget == "label") widget = o.AddComponent<w::Label>();
    if (c.widget == "texture") widget = o.AddComponent<w::Texture>();
    // A label starts turned by 180 degrees about y and the others at 0, so turning a label forward
    // and turning a sprite back both show up. The nonzero x angle reveals a fix that overwrites
    // more than y.
    o.transform().SetLocalEulerAngles({10, c.widget == "label" ? 180.0f : 0.0f, 5});
    auto* helper = o.AddComponent<ArabicHelper>();
    if (c.configure) c.configure(*helper);
    o.SetActive(true);  // wakes
    EXPECT_FLOAT_EQ(o.transform().localEulerAngles().y, c.angleY);
    EXPECT_FLOAT_EQ(o.transform().localEulerAngles().x, 10);  // other angles kept
    EXPECT_EQ(widget->enabled(), c.widgetEnabled);
    EXPECT_EQ(widget->updateAnchors(), c.anchors);
    // Alignment and pivot exist on labels only, so the cast skips these checks for sprites and
    // textures.
    if (auto* label = dynamic_cast<w::Label*>(widget)) {
        EXPECT_EQ(label->alignment(), c.alignment);
        EXPECT_EQ(label->pivot(), c.pivot);
    }
}

// The angle tells the outcomes apart: sprites and textures go from 0 to -180 unless their anchors
// are switched, and a label stays at 180 unless shouldFixRTL brings it to 0. The sign counts, as
// -180 and 180 are compared as plain numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArabicHelperTest,
    ::testing::Values(HelperCase{"ASpriteTurnsBack", "sprite", nullptr, true, -180},
                      HelperCase{"NothingInLeftToRight", "sprite", nullptr, false, 0},
                      HelperCase{"AHiddenSpriteIsSwitchedOff", "sprite",
                                 [](ArabicHelper& h) { h.shouldHideSprite = true; }, true, -180,
                                 false},
                      HelperCase{"ASwitchedSpriteDoesNotTurn", "sprite",
                                 [](ArabicHelper& h) { h.shouldSwitchAnchors = true; }, true, 0},
                      HelperCase{"ATextureTurnsBack", "texture", nullptr, true, -180},
                      HelperCase{"ALabelRealignsToItsDirection", "label",
                                 [](ArabicHelper& h) {
                                     // The option says what to change and the direction says to
                                     // which side; together they also make the label update its
                                     // anchors each frame.
                                     h.options = ArabicHelper::Options::ShouldChangeAlignment;
                                     h.direction = ArabicHelper::Direction::Right;
                                 },
                                 true, 180, true, w::Alignment::Right, w::Pivot::Center,
                                 w::AnchorUpdate::OnUpdate},
                      HelperCase{"AnAlignmentWithoutDirectionChangesNothing", "label",
                                 [](ArabicHelper& h) {
                                     // The direction is left unset, so the option alone has no
                                     // effect and alignment and anchor updates keep their
                                     // defaults.
                                     h.options = ArabicHelper::Options::ShouldChangeAlignment;
                                 },
                                 true, 180},
                      HelperCase{"ALabelTakesThePivotOfItsDirection", "label",
                                 [](ArabicHelper& h) {
                                     // The same direction setting moves the pivot here, while the
                                     // alignment stays automatic.
                                     h.options = ArabicHelper::Options::ShouldChangePivot;
                                     h.direction = ArabicHelper::Direction::Left;
                                 },
                                 true, 180, true, w::Alignment::Automatic, w::Pivot::Left,
                                 w::AnchorUpdate::OnUpdate},
                      HelperCase{"ALabelReadsForwardAgain", "label",
                                 [](ArabicHelper& h) { h.shouldFixRTL = true; }, true, 0},
                      HelperCase{"ALabelIsLeftAloneInLeftToRight", "label",
                                 [](ArabicHelper& h) {
                                     // Several fixes are asked for at once, yet in English the
                                     // label keeps its 180 degrees, its alignment and its anchor
                                     // mode.
                                     h.shouldFixRTL = true;
                                     h.options = ArabicHelper::Options::ShouldChangeAlignment;
                                     h.direction = ArabicHelper::Direction::Right;
                                 },
                                 false, 180}),
    [](const auto& info) { return info.param.name; });

TEST_F(LanguageTest, SwitchedAnchorsMoveASpriteToTheOtherSide) {
    Package().SetLanguageAndCode("Arabic", {}, true, false);
    auto& target = WidgetAt<w::Widget>("Row", nullptr, 0, 0, 400, 60);
    GameObject& o = At("Flag", &target.gameObject());
    // Inactive until the anchors and the flag are set, because the switch happens on waking and
    // works on the anchors it finds then.
    o.SetActive(false);
    auto* sprite = o.AddComponent<w::Sprite>();
    sprite->leftAnchor.Set(&target.gameObject(), 0, 10);
    sprite->rightAnchor.Set(&target.gameObject(), 0, 50);
    o.AddComponent<ArabicHelper>()->shouldSwitchAnchors = true;
    o.SetActive(true);
    EXPECT_EQ(sprite->leftAnchor.relative, 1);
    EXPECT_EQ(sprite->leftAnchor.absolute, -34);
    EXPECT_EQ(sprite->rightAnchor.relative, 0);
    EXPECT_EQ(sprite->rightAnchor.absolute, 61);
    // The switch rewrites the relative and absolute values but leaves the anchor on the same
    // object.
    EXPECT_EQ(sprite->leftAnchor.target.get(), &target.gameObject());
}

TEST_F(LanguageTest, UpdatedAnchorsFollowEveryFrameForOneSecondAndALabelIsFixedAtEachEnabling) {
    Package().SetLanguageAndCode("Arabic", {}, true, false);
    GameObject& o = At("Title", nullptr);
    o.SetActive(false);
    auto* label = o.AddComponent<w::Label>();
    auto* helper = o.AddComponent<ArabicHelper>();
    helper->shouldUpdateAnchors = true;
    helper->shouldFixRTL = true;
    o.SetActive(true);
    EXPECT_EQ(label->updateAnchors(), w::AnchorUpdate::OnUpdate);
    // The two waits enclose the limit of one second: at 0.9 the anchors still follow each frame,
    // at 1.1 they are back to updating on enabling.
    RunFor(0.9);
    EXPECT_EQ(label->updateAnchors(), w::AnchorUpdate::OnUpdate);
    RunFor(0.2);
    EXPECT_EQ(label->updateAnchors(), w::AnchorUpdate::OnEnable);

    // The turn is put back by hand, so the 0 found after switching off and on shows that the text
    // fix is repeated at each enabling, unlike a fix made only at the first waking.
    o.transform().SetLocalEulerAngles({0, 180, 0});
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_FLOAT_EQ(o.transform().localEulerAngles().y, 0);
}

TEST_F(LanguageTest, AToastIconTurnsBackInRightToLeft) {
    BuildScene();
    // The template gives the icon no ArabicHelper, so one found on it later was added while the
    // toast was shown.
    notifications->notificationItemGeneralTemplate = [this](GameObject& parent) {
        auto& toast = WidgetAt<w::Widget>("Toast", &parent, 0, 0, 600, 80);
        auto* item = toast.gameObject().AddComponent<UINotificationItem>();
        item->icon = &WidgetAt<w::Sprite>("Icon", &toast.gameObject(), -260, 0, 60, 60);
        return &toast.gameObject();
    };
    notifications->Show("A", "", "error_icon");
    GameObject* icon = notifications->gameObject().FindDescendant("Icon");
    EXPECT_FLOAT_EQ(icon->transform().localEulerAngles().y, 0);
    // In English no helper is added at all, instead of one that does nothing.
    EXPECT_EQ(icon->GetComponent<ArabicHelper>(), nullptr);

    Package().SetLanguageAndCode("Arabic", {}, true, false);
    notifications->Show("B", "", "error_icon");
    // Both toasts have a child called "Icon", so the search starts from the newest toast and not
    // from the whole list.
    icon = notifications->notifications().back()->FindDescendant("Icon");
    ASSERT_NE(icon->GetComponent<ArabicHelper>(), nullptr);
    EXPECT_FLOAT_EQ(icon->transform().localEulerAngles().y, -180);
}
