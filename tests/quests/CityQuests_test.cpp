// The city quests window, its rows and the quests button's badge, without a server: groups in
// list order with their numbers kept when one is missing, five rows a group, the running row
// letters, the texts of quests without a translation, the dismiss button of skippable quests, the
// row's tap, the adviser's bubble, and the badge's fades and pulses.
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "quests/QuestDisplay.h"
#include "quests/UICityQuests.h"
#include "quests/UICompletedQuestsNotify.h"
#include "quests/UIEmpireQuests.h"
#include "quests/UIQuestDetails.h"
#include "quests/UIQuestGroup.h"
#include "quests/support/QuestFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using Type = UIEmpireQuests::QuestsType;
namespace w = engine::widgets;

// A quest object of the "questsLists" push: id, skippable or not.
std::string QuestJson(int id, bool skippable = false) {
    return fmt::format(R"({{"id": {}, "isSkippable": {}}})", id, skippable ? "true" : "false");
}
std::string List(int firstId, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? ", " : "") + QuestJson(firstId + i);
    return "[" + out + "]";
}

class CityQuests : public QuestTest {
protected:
    ~CityQuests() override { QuestDisplay::activeQuest = nullptr; }

    UICityQuests& Window() {
        return *hub->uiWindows->cityQuests->gameObject().GetComponent<UICityQuests>();
    }
    void Show(std::string_view lists, std::string_view recommended = "null") {
        hub->SetCityQuests(
            ParseJson(fmt::format(R"({{"recommendedQuest": {}, "questsLists": {}}})", recommended,
                                  lists)));
        UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
        hub->uiScripts->uiEmpireQuests->PickQuestsTypes(Type::CityQuests);
        Step(2);
    }
    // The groups shown, by name, each with its rows' names and quest ids.
    std::vector<std::string> Groups() {
        std::vector<std::string> out;
        for (const auto& group : Window().questGroupsWidgets) {
            std::string line = group->gameObject().name() + ":";
            for (const auto& row : Window().questRows)
                if (row->gameObject().parent()->parent() == &group->gameObject())
                    line += fmt::format(" {}={}", row->gameObject().name(), row->quest->GetID());
            out.push_back(line);
        }
        return out;
    }
    QuestDisplay* RowOf(int id) {
        for (const auto& row : Window().questRows)
            if (row->quest->GetID() == id) return row.get();
        return nullptr;
    }
};

TEST_F(CityQuests, GroupsKeepTheirNumbersAndShowAtMostFiveRows) {
    // Seven completed, no Train quests, two research, one build.
    Show(fmt::format(R"({{"completed": {}, "build": {}, "research": {}}})", List(100, 7),
                     List(200, 1), List(300, 2)));
    EXPECT_EQ(Groups(),
              (std::vector<std::string>{
                  "0. Completed: 0.1.A Completed Quest=100 0.1.B Completed Quest=101 "
                  "0.1.C Completed Quest=102 0.1.D Completed Quest=103 0.1.E Completed Quest=104",
                  "1. Build: 1.1.F Quest=200",
                  "3. Research: 3.1.G Quest=300 3.1.H Quest=301"}));
    const auto* completed =
        Window().questGroupsWidgets[0]->gameObject().GetComponent<UIQuestGroup>();
    EXPECT_EQ(completed->Title->text(), ScriptLocalization::CompletedQuests());
    EXPECT_EQ(RowOf(300)->questCategory, CityQuest::Category::Research);
    ASSERT_NE(RowOf(100)->collectButton, nullptr);

    // Two completed quests leave the list (a collect does so): the next two take their places.
    auto& quests = hub->cityQuests;
    quests.erase(quests.begin(), quests.begin() + 2);
    hub->StartRoutine(hub->IUpdateQuestsWindows());
    Step(2);
    EXPECT_EQ(Groups()[0],
              "0. Completed: 0.1.A Completed Quest=102 0.1.B Completed Quest=103 "
              "0.1.C Completed Quest=104 0.1.D Completed Quest=105 0.1.E Completed Quest=106");

    // No quests at all: no groups.
    hub->SetCityQuests(ParseJson(R"({"questsLists": {}})"));
    hub->StartRoutine(hub->IUpdateQuestsWindows());
    Step(2);
    EXPECT_TRUE(Groups().empty());
    EXPECT_TRUE(Window().questRows.empty());
}

TEST_F(CityQuests, RowsTellTheQuestAndOfferWhatItAllows) {
    GiveUser().SetPlayerSide(PlayerSide::South);
    Show(fmt::format(R"({{"build": [{}, {}]}})", QuestJson(1872, true), QuestJson(999999)),
         QuestJson(31));
    const std::string missing = ScriptLocalization::Quest() + " 999999 not localised";
    QuestDisplay* known = RowOf(1872);
    QuestDisplay* unknown = RowOf(999999);
    ASSERT_TRUE(known && unknown);
    EXPECT_EQ(known->shortDescription->text(), "[F6CB51]>[-] Train 500 troops of any kind");
    EXPECT_EQ(unknown->shortDescription->text(), missing);
    EXPECT_TRUE(known->dissmisButton->activeSelf());
    EXPECT_FALSE(unknown->dissmisButton->activeSelf());

    // The recommended row (with a title) and the adviser of the player's side.
    QuestDisplay& top = *Window().recommendedQuestDisplay;
    EXPECT_EQ(top.title->text(), "Upgrade your Castle");
    EXPECT_EQ(Window().adviserSprite->spriteName(), "2_advisor_circle");
    top.SetQuest(std::make_shared<CityQuest>(ParseJson(QuestJson(999999)),
                                             CityQuest::Category::None));
    EXPECT_EQ(top.title->text(), missing);
    EXPECT_EQ(top.shortDescription->text(), missing);
    // None keeps the row as it was.
    top.SetQuest(nullptr);
    EXPECT_EQ(top.title->text(), missing);

    // A tap keeps the quest for the details window, which opens.
    known->gameObject().GetComponent<w::Button>()->Click();
    Step(2);
    EXPECT_EQ(QuestDisplay::activeQuest, known->quest);
    EXPECT_TRUE(hub->uiWindows->questDetails->gameObject().activeInHierarchy());

    // A dismiss without a connection leaves the quest and its row where they are.
    known->dissmisButton->GetComponent<w::Button>()->Click();
    for (int i = 0; i < 30 && GameManager::isUIBlocked; ++i) Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("City quest 1872 not dismissed: the request got no answer"), 1u);
    EXPECT_EQ(hub->cityQuests.size(), 2u);
}

TEST_F(CityQuests, TheAdvisersBubbleFollowsTheRecommendedQuest) {
    QuestDisplay& bubble = *hub->uiScripts->uiRecommendedQuest;
    ASSERT_TRUE(bubble.isAdvisorDisplay);
    hub->SetCityQuests(ParseJson(fmt::format(R"({{"recommendedQuest": {}}})", QuestJson(31))));
    hub->StartRoutine(hub->IUpdateQuestsWindows());
    Step(2);
    EXPECT_EQ(bubble.quest, hub->recommendedQuest);
    EXPECT_EQ(bubble.shortDescription->text(), "[F6CB51]>[-] Upgrade your Castle");
    // Hidden, it keeps the arrowed description whatever the label showed.
    bubble.shortDescription->SetText("x");
    bubble.gameObject().SetActive(false);
    EXPECT_EQ(bubble.shortDescription->text(), "[F6CB51]>[-] Upgrade your Castle");
}

TEST_F(CityQuests, TheBadgePulsesOnlyWhenTheCountGrows) {
    GameObject& badge = *hub->uiComponents->mainUi->FindDescendant("Uncollected Quests Badge");
    auto* notify = badge.GetComponent<UICompletedQuestsNotify>();
    ASSERT_NE(notify, nullptr);
    auto* look = badge.GetComponent<w::Sprite>();
    // The fixture emptied the quest events after the scene was built: shown again, it listens.
    badge.SetActive(false);
    badge.SetActive(true);
    struct Case {
        int count;
        bool pulses;
        float alpha;
        std::string label;
    };
    const Case cases[] = {{3, true, 1, "3"}, {2, false, 1, "2"}, {3, true, 1, "3"},
                          {0, false, 0, "3"}};
    for (const Case& c : cases) {
        GameManager::UpdateAvailableQuests.Raise(c.count);
        EXPECT_EQ(notify->PulsePlaying(), c.pulses)
            << c.count;
        RunFor(3);
        EXPECT_FLOAT_EQ(look->alpha(), c.alpha) << c.count;
        EXPECT_EQ(notify->uncollectedQuestsLabel->text(), c.label) << c.count;
        // After the pulse the badge is its own size again.
        EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1) << c.count;
    }
}

}  // namespace
}  // namespace zolt::test
