// The city quests window against the real Pomelo test server (tests/server): the quests the server
// pushes after the login data, in their groups; a completed quest collected and a skippable one
// dismissed from their rows, each body read back from the server, and the window rebuilt from
// the list push that follows.
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "quests/QuestDisplay.h"
#include "quests/UICityQuests.h"
#include "quests/UIEmpireQuests.h"
#include "quests/support/QuestFixture.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class CityQuestsPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        ClearQuestState(hub, /*slots=*/false);
        QuestDisplay::activeQuest = nullptr;
    }

    UICityQuests& Window() {
        return *hub->uiWindows->cityQuests->gameObject().GetComponent<UICityQuests>();
    }
    // The ids of the rows shown, in group order.
    std::vector<int> Shown() {
        std::vector<int> out;
        for (const auto& row : Window().questRows) out.push_back(row->quest->GetID());
        return out;
    }
    QuestDisplay* RowOf(int id) {
        for (const auto& row : Window().questRows)
            if (row->quest->GetID() == id) return row.get();
        return nullptr;
    }
};

TEST_F(CityQuestsPomeloServer, QuestsAreCollectedAndDismissedFromTheirRows) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Step([&] { return hub->cityQuests.size() == 6; }));
    UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
    hub->uiScripts->uiEmpireQuests->PickQuestsTypes(UIEmpireQuests::QuestsType::CityQuests);
    app->Step(2);
    // Completed, Build, Train, Research, Miscellaneous.
    EXPECT_EQ(Shown(), (std::vector<int>{3, 12, 14, 55, 120, 48}));

    QuestDisplay* completed = RowOf(3);
    ASSERT_TRUE(completed && completed->collectButton);
    completed->collectButton->GetComponent<w::Button>()->Click();
    ASSERT_TRUE(Step([&] {
        return !GameManager::isUIBlocked && Shown() == std::vector<int>{12, 14, 55, 120, 48};
    }));
    EXPECT_EQ(LastBody("city.cityHandler.collectQuest"), R"({"questId":"3"})");

    QuestDisplay* skippable = RowOf(14);
    ASSERT_TRUE(skippable && skippable->dissmisButton);
    ASSERT_TRUE(skippable->dissmisButton->activeSelf());
    EXPECT_FALSE(RowOf(12)->dissmisButton->activeSelf());
    skippable->dissmisButton->GetComponent<w::Button>()->Click();
    ASSERT_TRUE(Step([&] {
        return !GameManager::isUIBlocked && Shown() == std::vector<int>{12, 55, 120, 48} &&
               GameManager::TaskQueue().Count() == 0;
    }));
    EXPECT_EQ(LastBody("city.cityHandler.skipQuest"), R"({"questId":"14"})");
}

}  // namespace
}  // namespace zolt::test
