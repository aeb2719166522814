// The more menu against the real Pomelo test server: the menu opens, the support window's questions
// arrive under a blocked interface that is lifted, the about window shows the environment's
// version, and a pushed completion of a milestone quest brings the rating prompt, whose answer
// the server receives.
#include "core/GameManager.h"
#include "core/support/GameServerFixture.h"
#include "engine/sdk/NativeRateDialog.h"
#include "engine/sdk/UrlLauncher.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "services/UIFrequentlyAskedQuestion.h"
#include "services/UIMoreMenu.h"
#include "services/UIMoreWindows.h"
#include "services/UISupport.h"
#include "session/QenEnvironment.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using engine::sdk::NativeRateDialog;
using engine::sdk::RateDialogAnswer;

class MoreMenuPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        NativeRateDialog::Reset();
        engine::sdk::UrlLauncher::Reset();
        GameManager::shouldShowRateMyApp = false;
    }
    UIMoreMenu& Menu() { return *hub->uiScripts->uiMoreMenu; }
    UIMoreWindows& Host() { return *hub->uiScripts->uiMoreWindows; }
};

TEST_F(MoreMenuPomeloServer, TheSupportWindowsQuestionsArriveAndTheUnblockFollows) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    UIWindow::Show(hub->uiWindows->moreMenu.get(), true);
    ASSERT_TRUE(Step([&] { return hub->uiWindows->moreMenu->gameObject().activeInHierarchy(); }));

    // The test user has no questions: the list stays hidden.
    UISupport& support = *Host().windows.support->GetComponent<UISupport>();
    Menu().OpenWindow(Host().windows.support.get());
    EXPECT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Step([] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.getFaq"), "{}");
    EXPECT_FALSE(support.faqContent->activeSelf());

    // Opened again with questions scripted on the server: one row each.
    UIWindow::GoBack();
    ASSERT_TRUE(Step([&] { return !Host().windows.support->activeInHierarchy(); }));
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.cityHandler.getFaq", "reply": {"code": 200, "msg": {"faq": [
            {"question": "How do I build?", "answer": "Tap a tile."},
            {"question": "Lost account?", "answer": "Write to us."}]}}})");
    Menu().OpenWindow(Host().windows.support.get());
    ASSERT_TRUE(Step([&] {
        return !GameManager::isUIBlocked && support.faqGrid->gameObject().childCount() == 2;
    }));
    EXPECT_TRUE(support.faqContent->activeSelf());
    auto* first =
        support.faqGrid->gameObject().GetChild(0)->GetComponent<UIFrequentlyAskedQuestion>();
    EXPECT_EQ(first->questionLabel->text(), "How do I build?");

    // The about window: the environment's version.
    Menu().OpenWindow(Host().windows.about.get());
    EXPECT_EQ(Host().windows.about->GetComponentInChildren<engine::widgets::Label>()->text(),
              "Version: " + QenEnvironment::QenVersionName() + "+" +
                  QenEnvironment::QenVersionCode());
}

TEST_F(MoreMenuPomeloServer, APushedMilestoneQuestAsksForARatingAndTheServerGetsTheAnswer) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    GameManager::shouldShowRateMyApp = true;  // the canned player has been asked already
    Ask("city.testHandler.questPush", R"({"route": "onQuestCompleted", "message": {"quest_id": 48}})");
    ASSERT_TRUE(Step([] { return NativeRateDialog::Current().has_value(); }));
    EXPECT_EQ(NativeRateDialog::Current()->title, "Rate the Game");
    ASSERT_TRUE(NativeRateDialog::Answer(RateDialogAnswer::Rated));
    ASSERT_TRUE(Step([&] {
        return LastBody("city.trackingHandler.rateMyApp") == R"({"rated":"yes"})";
    }));
    EXPECT_FALSE(GameManager::shouldShowRateMyApp);
    EXPECT_EQ(engine::sdk::UrlLauncher::Opened().size(), 1u);

    // No further prompt in this login: the next milestone's completion toast comes alone.
    const std::size_t before = toasts.size();
    Ask("city.testHandler.questPush", R"({"route": "onQuestCompleted", "message": {"quest_id": 103}})");
    ASSERT_TRUE(Step([&] { return toasts.size() > before; }));
    EXPECT_EQ(NativeRateDialog::History().size(), 1u);
}

}  // namespace
}  // namespace zolt::test
