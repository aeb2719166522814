// The mail window against the real Pomelo test server (tests/server, lib/mail.js): opened through
// the hub on the canned inbox, its rows in order, and two conversations deleted from the bar; the
// store-entry tracking of a promotion.
#include "comms/UIInbox.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIMail.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

class MailWindowPomeloServer : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1048213, "name": "Tester", "allianceId": 77, "k": 1})"));
        Connect();
    }
    void TearDown() override {
        if (hub) {
            UIWindow::ShowClean(nullptr, true);
            GameManager::isMailOpen = false;
        }
        HubServerTest::TearDown();
    }
    std::vector<GameObject*> Rows() {
        return hub->uiScripts->uiInbox->conversationGrid->GetChildList();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (GameObject* row : Rows()) names.push_back(row->name());
        return names;
    }
};

TEST_F(MailWindowPomeloServer, TheInboxListsTheCannedMailAndTheBarDeletesTwoConversations) {
    hub->OpenMail();
    UIInbox& inbox = *hub->uiScripts->uiInbox;
    ASSERT_TRUE(Until([&] { return Rows().size() == 12 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
    std::vector<std::string> expected(5, std::string(UIInbox::SystemMessageRowName));
    for (const char* day : {"19", "18", "17", "16", "15", "14", "13"})
        expected.push_back(std::string("conversation_2026-12-") + day + "T08:00:00.000Z");
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Rows()[5]->GetComponent<UIInboxMessage>()->subject->text(), "Wood for stone");

    UIMail& mail = *hub->uiScripts->uiMail;
    ASSERT_EQ(mail.inboxMessages.size(), 7u);
    for (const std::int32_t id : {301, 307})
        for (const auto& row : mail.inboxMessages)
            if (row->messageId == id) row->toggle->SetValue(true);
    EXPECT_EQ(mail.selectedMessages, (std::vector<std::int32_t>{301, 307}));
    mail.DeleteMessages();
    ASSERT_TRUE(Until([&] { return Rows().size() == 10 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.messagesHandler.deleteMessages"),
              R"({"ids":[301,307],"type":"conversation"})");
    EXPECT_TRUE(mail.selectedMessages.empty());
    EXPECT_FALSE(mail.quickActionOpen);
    EXPECT_EQ(inbox.conversations.size(), 5u);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
}

TEST_F(MailWindowPomeloServer, TheStoreEntryFromAMessageSendsThePackIdAsItsDigits) {
    // A float would write 12345678 in exponent form.
    for (const int pack : {201, 12345678}) {
        SCOPED_TRACE(pack);
        hub->LogEnterStoreFromSystemMasage(pack);
        const std::string expected =
            R"({"systemMessage":"1","pack id":")" + std::to_string(pack) + R"("})";
        ASSERT_TRUE(Until([&] { return LastBody("city.trackingHandler.store") == expected; }));
    }
}

}  // namespace
}  // namespace zolt::test
