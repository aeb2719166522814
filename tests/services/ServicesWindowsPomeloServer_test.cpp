// The FAQ overlay, whose texts are those of the question that opens it, opened the player's way
// against the real test server: a tap on a question of the support window shows the question and
// its answer, and nothing of it is blank.
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "services/UIFAQOverlay.h"
#include "services/UIMoreMenu.h"
#include "services/UIMoreWindows.h"
#include "services/UISupport.h"
#include "support/BlankWidgets.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

class ServicesWindowsPomeloServer : public GameServerTest {};

TEST_F(ServicesWindowsPomeloServer, AQuestionOfTheSupportWindowOpensTheOverlayWithItsTexts) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    UIWindow::Show(hub->uiWindows->moreMenu.get(), true);
    app->Step();
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.cityHandler.getFaq", "reply": {"code": 200, "msg": {"faq": [
            {"question": "How do I build?", "answer": "Tap a free tile of the city."}]}}})");
    UIMoreWindows& host = *hub->uiScripts->uiMoreWindows;
    hub->uiScripts->uiMoreMenu->OpenWindow(host.windows.support.get());
    UISupport& support = *host.windows.support->GetComponent<UISupport>();
    engine::GameObject& rows = support.faqGrid->gameObject();
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && rows.childCount() == 1; }));
    rows.GetChild(0)->GetComponent<engine::widgets::Button>()->Click();

    engine::widgets::Panel* overlay = hub->uiWindows->faqOverlay.get();
    ASSERT_TRUE(Step([&] { return overlay->gameObject().activeInHierarchy(); }));
    EXPECT_EQ(BlankPlacesOnceFilled(app->app(), overlay->gameObject()), "");
    const auto& faq = *overlay->gameObject().GetComponent<UIFAQOverlay>();
    EXPECT_EQ(faq.questionLabel->text(), "How do I build?");
    EXPECT_EQ(faq.answerLabel->text(), "Tap a free tile of the city.");
}

}  // namespace
}  // namespace zolt::test
