// The mail windows whose texts come from what opens them, opened the player's way against the
// real test server: a report of each canned kind from its row, each kind of conversation and of
// system message from its inbox row, the player menu from an ally's message in the alliance
// conversation, and the compose view from that menu's mail button. Each shows every text and
// caption.
#include "comms/ConversationEntry.h"
#include "comms/SystemMessage.h"
#include "comms/UICompose.h"
#include "comms/UIConversation.h"
#include "comms/UIConversationMessage.h"
#include "comms/UIInbox.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReports.h"
#include "comms/UISystemMessage.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Table.h"
#include "support/BlankWidgets.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

class CommsWindowsPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        if (hub) {
            UIWindow::ShowClean(nullptr, true);
            GameManager::isMailOpen = false;
        }
        GameServerTest::TearDown();
    }

    // The mail window opened anew on its report tab or its inbox, once `rows` rows are listed.
    void OpenMail(bool onReports, std::size_t rows) {
        UIWindow::ShowClean(nullptr, true);
        GameManager::isMailOpen = false;
        game.UnreadConversations = onReports ? 0 : 1;
        game.UnreadReports = onReports ? 1 : 0;
        hub->OpenMail();
        ASSERT_TRUE(
            Step([&] { return !GameManager::isUIBlocked && Rows(onReports).size() == rows; }));
    }
    std::vector<GameObject*> Rows(bool reports) {
        if (reports)
            return hub->uiWindows->reports->gameObject()
                .GetComponent<UIReports>()
                ->grid->GetChildList();
        return hub->uiScripts->uiInbox->conversationGrid->GetChildList();
    }
    // Taps the row of that report, conversation or system message.
    void TapRow(bool reports, std::int32_t id) {
        for (GameObject* row : Rows(reports)) {
            // A report row is an inbox row too.
            const auto* conversation = row->GetComponent<UIInboxMessage>();
            const auto* message = row->GetComponent<UISystemMessage>();
            if ((conversation && conversation->messageId == id) ||
                (message && message->activeMessage && message->activeMessage->Id == id)) {
                row->GetComponent<w::Button>()->Click();
                return;
            }
        }
        FAIL() << "no row " << id;
    }
    // What `window` leaves blank once opened and filled.
    std::string BlankIn(const w::Panel* window,
                        const std::function<bool(std::string_view)>& meantToBeEmpty = {}) {
        EXPECT_TRUE(Step([&] { return window->gameObject().activeInHierarchy(); }));
        return BlankPlacesOnceFilled(app->app(), window->gameObject(), meantToBeEmpty);
    }
};

TEST_F(CommsWindowsPomeloServer, EachReportConversationAndMessageShowsItsTexts) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    // One report of each canned kind, with the places its kind leaves empty: a scouted troop
    // known by name only and a player reinforcing the target are rows without a figure; the
    // shield, gift level and stamina refund headers have an empty subtitle; an alliance gold
    // prize names its amount in its name.
    struct Report {
        std::int32_t id;
        std::vector<std::string_view> emptyByKind;
    };
    const Report reports[] = {
        {101, {}},
        {102, {}},
        {103, {}},
        {104, {}},
        {105, {}},
        {106, {"/Troops/Grid/Row/Right", "/Reinforcing Players/Grid/Row/Right"}},
        {107, {}},
        {108, {}},
        {109, {}},
        {110, {"ReportDetails/Subtitle"}},
        {111, {}},
        {112, {}},
        {113, {}},
        {114, {}},
        {115, {"/Alliance Event Prize Report/Amount"}},
        {116, {"ReportDetails/Subtitle"}},
        {117, {}},
        {118, {"ReportDetails/Subtitle"}},
        {124, {"/Reinforcing Players/Grid/Row/Right"}},
        {125, {}},
        {126, {}},
        {127, {}},
    };
    const w::Panel* details = hub->uiWindows->reports->gameObject()
                                  .GetComponent<UIReports>()
                                  ->reportsScript->thisPanel.get();
    for (const Report& r : reports) {
        SCOPED_TRACE(r.id);
        OpenMail(true, 27);
        ASSERT_FALSE(HasFatalFailure());
        TapRow(true, r.id);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(BlankIn(details,
                          [&](std::string_view place) {
                              return std::any_of(
                                  r.emptyByKind.begin(), r.emptyByKind.end(),
                                  [&](std::string_view end) { return place.ends_with(end); });
                          }),
                  "");
    }

    // A player's, the alliance's, an invitation, an application and the adviser's conversations;
    // a plain, a linked, a promoting and a rewarding system message.
    const w::Panel* conversation = hub->uiScripts->uiConversation->panel.get();
    const w::Panel* overlay = hub->uiWindows->messageOverlay.get();
    struct Case {
        std::int32_t id;
        const w::Panel* window;
    };
    const Case cases[] = {{301, conversation}, {302, conversation}, {303, conversation},
                          {304, conversation}, {250, conversation}, {401, overlay},
                          {402, overlay},      {404, overlay},      {405, overlay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OpenMail(false, 12);
        ASSERT_FALSE(HasFatalFailure());
        TapRow(false, c.id);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(BlankIn(c.window), "");
    }
}

TEST_F(CommsWindowsPomeloServer, AnAllysMessageOpensThePlayerMenuAndItsMailButtonTheComposeView) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    OpenMail(false, 12);
    ASSERT_FALSE(HasFatalFailure());
    TapRow(false, 302);  // the alliance's conversation
    UIConversation& view = *hub->uiScripts->uiConversation;
    ASSERT_TRUE(Step([&] { return view.conversationEntry->grid->GetChildList().size() == 2; }));
    GameObject* ally = nullptr;
    for (GameObject* row : view.conversationEntry->grid->GetChildList())
        if (row->GetComponent<UIConversationMessage>()->m_UserId != game.User->Id()) ally = row;
    ASSERT_TRUE(ally);
    ally->GetComponent<w::Button>()->Click();
    const w::Panel* menu = hub->uiWindows->userMenuOverlay.get();
    EXPECT_EQ(BlankIn(menu), "");

    Utils::GetTransform("Mail", &menu->gameObject())->GetComponent<w::Button>()->Click();
    const auto* compose = hub->uiScripts->uiCompose->gameObject().GetComponent<w::Panel>();
    // The subject box has the focus: it shows the caret, not its placeholder, until typed in.
    EXPECT_EQ(
        BlankIn(compose, [](std::string_view place) { return place.ends_with("/Subject/Text"); }),
        "");
    EXPECT_FALSE(hub->uiScripts->uiCompose->playerNameInput->value().empty());
}

}  // namespace
}  // namespace zolt::test
