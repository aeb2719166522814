// The hero's skill tree on the game scene, without a server: points placed in the detail view
// and the set waiting to be sent, its sends (the detail view or the tree closed, a pause), a send
// that never reached the server taking its points back, the reset with its guard and its
// confirmation, the tiles' locks and counters, the preset mode, and a hero push that arrives while
// points wait.
#include "core/support/PushFixture.h"
#include "engine/App.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/SkillPointsToBeSent.h"
#include "heroes/UIHeroSkillDetailView.h"
#include "heroes/UIHeroSkillItem.h"
#include "heroes/UIHeroSkillTree.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

// Without a server a request ends as this log line, so counting it counts the sends that were
// tried. A count of 1 means one send went out, whatever came back.
constexpr std::string_view kSendNotSent =
    "Request to city.cityHandler.useHeroSkillPoints not sent";
constexpr std::string_view kUseNotSent = "Request to city.cityHandler.useItem not sent";

// The tests work on the shared Game instance, the shared set of waiting points and the static
// preset fields of the tiles. None of these belong to the fixture object, so the constructor and
// the destructor both put them back, and a new test that touches further shared state has to do
// the same.
class HeroSkillTree : public PushTest {
protected:
    HeroSkillTree() {
        // Dialogs are recorded instead of shown, joined with " / ". An empty subtitle leaves two
        // separators in a row, as in "Failed add points /  / Couldn't add...", and the
        // expectations spell that out.
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string& subtitle,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + subtitle + " / " + description);
        };
        auto& heroes = *Game::Instance().HeroHandler;
        // Level L owns 2 L points.
        heroes.SetHeroLevelsDetails(ParseJson(
            R"({"1": {"totalSkillPoints": 2}, "2": {"totalSkillPoints": 4},
                "3": {"totalSkillPoints": 6}})"));
        // Skill 4 needs skill 3 at level 2, so skill 3's unlock level is 2.
        heroes.SetHeroSkillsDetails(ParseJson(R"({
            "1": {"bonusType": 4, "maxLevel": 5, "levels": [1, 2, 3, 4, 5]},
            "2": {"bonusType": 13, "maxLevel": 5, "levels": [1, 2, 3, 4, 5]},
            "3": {"bonusType": 3, "maxLevel": 5, "levels": [1, 2, 3, 4, 5]},
            "4": {"bonusType": 2, "maxLevel": 5, "levels": [1, 2, 3, 4, 5],
                  "unlockedBy": {"3": 2}},
            "5": {"bonusType": 1, "maxLevel": 5, "levels": [0.75, 1.5, 2.25, 3, 3.75]}})"));
        // Both the waiting set and the stored preset choice would otherwise carry over from an
        // earlier test: a leftover point would add a send, and a leftover key would upset the
        // check that placing a point removes it.
        SkillPointsToBeSent::Clear();
        engine::Preferences::DeleteKey("PresetIndex");
    }
    ~HeroSkillTree() override {
        SkillPointsToBeSent::Clear();
        Game::Instance().HeroHandler->Skills.clear();
        Game::Instance().HeroPresets->SkillsPresetDefinition->RemainingSkillPoints.clear();
        Game::Instance().HeroPresets->SkillsPresetDefinition->LocalSkillsPresets.clear();
        UIHeroSkillItem::_isPreset = false;
        UIHeroSkillItem::_presetSlot = 0;
    }

    // Puts a new hero in the handler and returns the one the handler now holds. The tree isn't
    // refreshed by this, so a test that swaps the hero while the tree is open calls UpdateView
    // itself.
    static Hero& SetHero(std::string_view object) {
        auto& heroes = *Game::Instance().HeroHandler;
        heroes.SetHero(std::make_shared<Hero>(ParseJson(object)));
        return *heroes.Hero;
    }
    // Looked up on each call, so after SetHero or a push it gives the hero held at that moment and
    // not an earlier one.
    static Hero& TheHero() { return *Game::Instance().HeroHandler->Hero; }
    static UIHeroSkillTree& Tree() { return *UIHooks::Hub()->uiScripts->uiHeroSkillTree; }
    static UIHeroSkillDetailView& View() { return *Tree().skillDetailedView; }
    static UIGeneralModalWithConfirmation& Confirmation() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    // The waiting set as JSON text: skill id to the net number of points added, written as a
    // string. It holds differences, not levels: from level 1 to 3 it reads {"5":"2"}, and "{}"
    // means that nothing waits.
    static std::string Pending() { return SkillPointsToBeSent::Current().Write(); }

    // An ASSERT in a helper leaves the helper but not the test that called it, so a tree that
    // didn't open shows up here first and then as further failures in the test.
    void OpenTree() {
        UIWindow::Show(UIHooks::Hub()->uiWindows->uiHeroSkillTree.get(), true);
        Step();
        ASSERT_TRUE(Tree().gameObject().activeInHierarchy());
    }
    void CloseTree() {
        UIWindow::GoBack();
        Settle();
    }
    // Searches the direct children of the container and skips those without a tile component. The
    // result is null when no tile has the skill; the tests that dereference it at once rely on the
    // skill being in the fixture's details.
    static UIHeroSkillItem* Tile(int skill) {
        engine::GameObject& tiles = *Tree().container;
        for (std::size_t i = 0; i < tiles.childCount(); ++i)
            if (auto* tile = tiles.GetChild(i)->GetComponent<UIHeroSkillItem>();
                tile && static_cast<int>(tile->skillType) == skill)
                return tile;
        return nullptr;
    }
    // Taps a skill's tile: its detail view opens.
    void Open(int skill) {
        UIHeroSkillItem* tile = Tile(skill);
        ASSERT_NE(tile, nullptr);
        // The click goes through the tile's button, so the tile's own handling decides whether the
        // view opens. The test of a tile that isn't offered depends on the same path.
        tile->gameObject().GetComponent<engine::widgets::Button>()->Click();
        ASSERT_TRUE(View().gameObject().activeSelf());
    }
    void CloseView() {
        View().Hide();
        Settle();
    }
    // Gives work started by a click or a close four steps to finish. It has to stay short: the
    // reset test settles twice between two presses that must still fall within half a second of
    // each other. To get past that guard, tests use RunFor(0.6).
    void Settle() {
        for (int i = 0; i < 4; ++i) Step();
    }

    std::vector<std::string> dialogs;
};

TEST_F(HeroSkillTree, PlacedPointsWaitAsOneNetSetAndGoOutOnceWhenTheViewCloses) {
    SetHero(R"({"level": 3, "sp": 6})");
    // A stored preset choice is set on purpose, so that the check below can see the placement
    // delete it.
    engine::Preferences::SetInt("PresetIndex", 2);
    OpenTree();
    Open(5);
    View().AddPoint();
    View().AddPoint();
    View().RemovePoint();
    // Two up and one down make a net 1, and the hero already shows it before any send: level 0 + 1
    // = 1, and 6 - 1 = 5 points left.
    EXPECT_EQ(Pending(), R"({"5":"1"})");
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(5), 1);
    EXPECT_EQ(TheHero().AvailableSkillPoints, 5);
    EXPECT_FALSE(engine::Preferences::HasKey("PresetIndex"));
    // The counter follows each placement.
    EXPECT_EQ(Tree().skillPointsLeftLabel->text(), ScriptLocalization::SkillPointsAvailable() + ": 5");

    // Up one and down one on another skill leaves no key for it.
    Open(1);
    View().AddPoint();
    View().RemovePoint();
    EXPECT_EQ(Pending(), R"({"5":"1"})");

    // The view closes: one send of the set; the tree's close finds nothing more.
    CloseView();
    // The set is empty after the close even though the send failed. That is what keeps the close
    // of the tree from sending the same points a second time.
    EXPECT_EQ(log.Count(kSendNotSent), 1u);
    EXPECT_EQ(Pending(), "{}");
    CloseTree();
    EXPECT_EQ(log.Count(kSendNotSent), 1u);
}

TEST_F(HeroSkillTree, ASendThatNeverReachedTheServerTakesItsPointsBack) {
    SetHero(R"({"level": 3, "sp": 6, "skills": {"5": 1}})");
    OpenTree();
    Open(5);
    View().AddPoint();
    View().AddPoint();
    // The hero stands at level 3 by now, but the set holds only the 2 points added to the level 1
    // that came with the hero.
    EXPECT_EQ(Pending(), R"({"5":"2"})");
    EXPECT_EQ(TheHero().AvailableSkillPoints, 4);
    CloseView();
    EXPECT_EQ(log.Count(kSendNotSent), 1u);
    // The failed send is undone on the hero by its own amount: level 3 - 2 = 1, and points 4 + 2 =
    // 6.
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(5), 1);
    EXPECT_EQ(TheHero().AvailableSkillPoints, 6);
    EXPECT_EQ(dialogs, (std::vector<std::string>{
                           "Failed add points /  / Couldn't add hero skill points. Please try later"}));
}

TEST_F(HeroSkillTree, TheDetailViewsButtonsAndTexts) {
    SetHero(R"({"level": 1, "sp": 2, "skills": {"5": 1}})");
    OpenTree();
    Open(5);
    EXPECT_EQ(View().levelProgressLabel->text(), "1/5");
    // The reward comes from the skill's levels array, where level 1 is the first entry: 0.75 for
    // this rank and 1.5 for the next.
    EXPECT_EQ(View().thisLevelReward->text(), ScriptLocalization::ThisRank() + ": +0.75%");
    EXPECT_EQ(View().nextLevelReward->text(), ScriptLocalization::NextRank() + ": +1.5%");
    // The view opened at level 1, which makes 1 its floor, so there is nothing to take back yet
    // although the level isn't 0.
    EXPECT_FALSE(View().minPointsButton->isEnabled());
    EXPECT_TRUE(View().maxPointsButton->isEnabled());
    // The maximum takes what the points allow: 1 + 2.
    View().maxPointsButton->Click();
    EXPECT_EQ(View().skillCurrentLvl, 3);
    EXPECT_EQ(TheHero().AvailableSkillPoints, 0);
    EXPECT_TRUE(View().minPointsButton->isEnabled());
    // Level 3 is below the maximum of 5; adding is off because no points are left.
    EXPECT_FALSE(View().addPointsButton->isEnabled());
    CloseView();

    // At the maximum: no more to add, and no next rank.
    SetHero(R"({"level": 3, "sp": 6, "skills": {"5": 5}})");
    // The hero was swapped under an open tree, so the tiles have to be refreshed before one is
    // tapped. Six points are left here, which shows that the maximum level alone turns the buttons
    // off.
    Tree().UpdateView();
    Open(5);
    EXPECT_FALSE(View().addPointsButton->isEnabled());
    EXPECT_FALSE(View().maxPointsButton->isEnabled());
    EXPECT_EQ(View().nextLevelReward->text(), "-");

    // Points placed before the view opened are its floor.
    Open(1);
    View().AddPoint();
    View().AddPoint();
    Open(1);
    EXPECT_EQ(View().initialSkillValue, 2);
    EXPECT_FALSE(View().minPointsButton->isEnabled());
    // At the floor a removal changes nothing, even when called directly and not through a button.
    // After one more point, the minimum goes from 3 back to 2, not to 0.
    View().RemovePoint();
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 2);
    View().AddPoint();
    View().minPointsButton->Click();
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 2);

    // Up to the level other skills need: skill 3 from 0 to 2.
    Open(3);
    // Skill 4 asks for skill 3 at level 2. Of the 6 points, 2 went to skill 1, so 4 are left and
    // the 2 needed here can be paid.
    EXPECT_TRUE(View().unlockOtherSkillsButton->isEnabled());
    View().unlockOtherSkillsButton->Click();
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(3), 2);
}

TEST_F(HeroSkillTree, ASkillWithAShortPrerequisiteIsLockedUntilTheNextRefresh) {
    SetHero(R"({"level": 3, "sp": 5, "skills": {"3": 1}})");
    OpenTree();
    // This reference is read again after a point is placed, so a refresh has to update the tile in
    // place. If it built new tiles, the reference would dangle.
    UIHeroSkillItem& locked = *Tile(4);
    EXPECT_TRUE(locked.lockSprite->activeSelf());
    EXPECT_EQ(locked.levelLabel->text(), "0/5");
    Open(4);
    EXPECT_TRUE(View().Lock->activeSelf());
    EXPECT_TRUE(View().requirementsLabel->gameObject().activeSelf());
    const std::string& requirement = View().requirementsLabel->text();
    EXPECT_NE(requirement.find(HeroSkillTypes::Find(HeroSkillTypes::Type::Construction_1)->Name +
                               " " + ScriptLocalization::Level() + " 2"),
              std::string::npos);
    // Five points are left and the skill is at 0, so it is the lock that turns the four buttons
    // off, not a lack of points.
    for (const auto* button : {&View().addPointsButton, &View().maxPointsButton,
                               &View().minPointsButton, &View().unlockOtherSkillsButton})
        EXPECT_FALSE((*button)->isEnabled());

    // Skill 3 raised to 2: the tile and its branch open up.
    Open(3);
    View().AddPoint();
    EXPECT_FALSE(locked.lockSprite->activeSelf());
    Open(4);
    EXPECT_FALSE(View().Lock->activeSelf());
    EXPECT_TRUE(View().addPointsButton->isEnabled());
    engine::GameObject& branches = *Tree().treeBranchContainer;
    // Of the five skills only skill 4 has a prerequisite, so there is exactly one branch, from
    // skill 3 to skill 4.
    ASSERT_EQ(branches.childCount(), 1u);
    auto* branch = branches.GetChild(0)->GetComponent<UIHeroSkillsTreeBranch>();
    EXPECT_TRUE(branch->enabledBranch->activeSelf());
    EXPECT_FALSE(branch->disabledBranch->activeSelf());
}

TEST_F(HeroSkillTree, TheCounterAndTheTilesThatAreNotOffered) {
    SetHero(R"({"level": 1, "sp": 0})");
    OpenTree();
    EXPECT_EQ(Tree().skillPointsLeftLabel->text(), ScriptLocalization::NoSkillPointToSpend());
    EXPECT_FALSE(Tree().resetSkillsButton->isEnabled());
    // After a placement, a number even when it is 0.
    Tree().SetSkillPoints(5, 0, 0);
    EXPECT_EQ(Tree().skillPointsLeftLabel->text(), ScriptLocalization::SkillPointsAvailable() + ": 0");

    // The flag is set on the tile directly. The tap then ends in a toast and the detail view stays
    // closed.
    Tile(2)->isAvailable = false;
    Tile(2)->gameObject().GetComponent<engine::widgets::Button>()->Click();
    EXPECT_FALSE(View().gameObject().activeSelf());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, ScriptLocalization::ComingSoon());
}

TEST_F(HeroSkillTree, TheResetIsLocalWhileTheServerHoldsNoPointsAndAsksOtherwise) {
    // No levels on the server: every point of the level back, nothing sent.
    SetHero(R"({"level": 3, "sp": 6})");
    OpenTree();
    Open(5);
    View().AddPoint();
    View().AddPoint();
    CloseView();
    // Closing the view tried a send, which failed and gave its points back. Its log lines are
    // dropped, so the count of "not sent", which matches a request of any kind, covers the reset
    // alone.
    log.Clear();
    Tree().ResetSkillPoints();
    Settle();
    EXPECT_TRUE(TheHero().SkillsCurrentLevel.empty());
    EXPECT_EQ(TheHero().AvailableSkillPoints, 6);
    EXPECT_EQ(log.Count("not sent"), 0u);
    EXPECT_FALSE(Confirmation().gameObject().activeSelf());

    // Levels on the server: the confirmation, once for two presses within half a second.
    SetHero(R"({"level": 3, "sp": 2, "skills": {"1": 4}})");
    Tree().UpdateView();
    // The reset a moment ago started the half-second guard; without this wait the press below
    // would be swallowed.
    RunFor(0.6);
    Tree().resetSkillsButton->Click();
    Settle();
    ASSERT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().headerLabel->text(), ScriptLocalization::ResetHeroSkillTreeModalTitle());
    Confirmation().cancelButton->Click();
    Settle();
    // Still within half a second of the press that opened the confirmation, so this one is ignored
    // and the cancelled dialog stays closed.
    Tree().resetSkillsButton->Click();
    Settle();
    EXPECT_FALSE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 4);

    // Confirmed without a reset item: the dialog, nothing sent.
    dialogs.clear();
    RunFor(0.6);
    Tree().resetSkillsButton->Click();
    Settle();
    Confirmation().okButton->Click();
    Settle();
    EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::ResetHeroSkillTreeItem() + " / " +
                                                 ScriptLocalization::ActionNotCompleted() + " / " +
                                                 ScriptLocalization::NoResetHeroSkillsItem()}));
    EXPECT_EQ(log.Count(kUseNotSent), 0u);

    // With one owned: the item is used; not answered, the fixed failure dialog and no change.
    Game::Instance().Items->ItemDetails(
        engine::Share(ParseJson(R"({"1200": {"category": "resetHeroSkills"}})")));
    Game::Instance().Items->PlayerItems = ParseJson(R"({"1200": 1})");
    dialogs.clear();
    RunFor(0.6);
    Tree().resetSkillsButton->Click();
    Settle();
    Confirmation().okButton->Click();
    Settle();
    EXPECT_EQ(log.Count(kUseNotSent), 1u);
    EXPECT_EQ(dialogs, (std::vector<std::string>{
                           "Failed  /  / Couldn't reset hero skill points. Please try later"}));
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 4);
    // The item definitions live in the shared Game, so they are taken out again for the tests that
    // follow.
    Game::Instance().Items->ItemDetails(nullptr);
}

TEST_F(HeroSkillTree, AHeroPushKeepsTheWaitingPointsPlacedAndUnsent) {
    for (const bool withSkills : {true, false}) {
        SCOPED_TRACE(withSkills ? "with skills" : "without skills");
        SetHero(R"({"level": 3, "sp": 4, "skills": {"5": 2}})");
        OpenTree();
        Open(5);
        View().AddPoint();
        ASSERT_EQ(Pending(), R"({"5":"1"})");
        log.Clear();
        // The pushed points don't know of the waiting one: 3 pushed - 1 waiting = 2, and skill 5
        // is 2 + 1 = 3. A push without skills must give the same level, so the levels the hero had
        // are kept.
        Push("onRefreshHero", withSkills ? R"({"level": 3, "sp": 3, "skills": {"5": 2, "1": 1}})"
                                         : R"({"level": 3, "sp": 3})");
        Drain();
        EXPECT_EQ(log.Count(kSendNotSent), 0u);
        EXPECT_EQ(Pending(), R"({"5":"1"})");
        EXPECT_EQ(TheHero().GetSkillCurrentLevel(5), 3);
        EXPECT_EQ(TheHero().AvailableSkillPoints, 2);
        EXPECT_EQ(Tile(5)->levelLabel->text(), "3/5");
        // The send goes out once, when the view closes.
        CloseView();
        EXPECT_EQ(log.Count(kSendNotSent), 1u);
        CloseTree();
        EXPECT_EQ(log.Count(kSendNotSent), 1u);
    }
}

TEST_F(HeroSkillTree, APauseOrResumeWhileTheTreeIsShownSendsWhatWaits) {
    SetHero(R"({"level": 3, "sp": 6})");
    OpenTree();
    // Nothing waits: nothing goes out.
    engine::App::Current().SendApplicationPause(true);
    EXPECT_EQ(log.Count(kSendNotSent), 0u);
    Open(2);
    View().AddPoint();
    // The resume is what sends here, as the earlier pause found an empty set. The detail view is
    // still open, so its close can't be the cause.
    engine::App::Current().SendApplicationPause(false);
    Settle();
    EXPECT_EQ(log.Count(kSendNotSent), 1u);
    EXPECT_EQ(Pending(), "{}");
}

TEST_F(HeroSkillTree, InPresetModeTheSlotsLevelsAndPointsChangeAndNothingIsSent) {
    SetHero(R"({"level": 3, "sp": 2, "skills": {"1": 4}})");
    // Preset mode is switched on before the tree is shown, so the first display already has the
    // slot's levels and points.
    Tree().OnEnablePresets(2);
    OpenTree();
    EXPECT_FALSE(Tree().resetSkillsButton->gameObject().activeSelf());
    // The slot's points: every point the hero owns.
    EXPECT_EQ(Tree().skillPointsLeftLabel->text(), ScriptLocalization::SkillPointsAvailable() + ": 6");
    EXPECT_EQ(Tile(1)->levelLabel->text(), "0/5");
    Open(1);
    View().AddPoint();
    View().AddPoint();
    auto& presets = *Game::Instance().HeroPresets;
    // The arguments are skill and slot. The slot pays from its own points, 6 - 2 = 4, while the
    // hero's level 4 in the same skill stays as it was.
    EXPECT_EQ(presets.GetSkillCurrentLevel(1, 2), 2);
    EXPECT_EQ(presets.SkillsPresetDefinition->RemainingSkillPoints.at(2), 4);
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 4);
    EXPECT_EQ(Pending(), "{}");
    CloseView();
    CloseTree();
    EXPECT_EQ(log.Count(kSendNotSent), 0u);
    // Closed, the tree is back in normal mode; the slot's points stay.
    EXPECT_FALSE(Tree().isPreset);
    // Entering the slot again must not fill its points back up to 6, as the two placed points are
    // still in it.
    Tree().OnEnablePresets(2);
    EXPECT_EQ(presets.SkillsPresetDefinition->RemainingSkillPoints.at(2), 4);
}

}  // namespace
}  // namespace zolt::test
