// The chat window without a server: rows added by history and by live messages of the shown
// channel, the 30-row room, id order, another room's history left out, block changes redrawing
// the sender's rows, sending and clearing.
#include "comms/BlockedUser.h"
#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/ChatScene.h"
#include "comms/UIChat.h"
#include "comms/UITranslatableChatMessage.h"
#include "comms/support/ChatFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Object.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Room = Game::Chatroom;
namespace w = engine::widgets;

std::shared_ptr<ChatMessage> Message(std::uint64_t id, std::string_view channel = "kingdomChannel",
                                     int playerId = 42) {
    return ChatMessage::Read(ParseJson(fmt::format(
        R"({{"channelId": "{}", "message": {{"id": {}, "body": "m{}", "playerName": "P{}",
             "playerId": {}, "playerDetails": {{"side": 1}}}}}})",
        channel, id, id, playerId, playerId)));
}

class ChatWindow : public PushTest {
protected:
    ChatWindow() {
        ResetChat();
        Game& game = Game::Instance();
        game.User = std::make_shared<User>(ParseJson(R"({"id": 1, "allianceId": 5})"));
        game.ActiveChatroom = Room::Kingdom;
        game.ActiveChannelName = "kingdomChannel";
        window = &engine::GameObject::Create("Chat", &hub->gameObject());
        chat = ChatScene::Window(*window);
        // The kingdom tab selected, its room joined (and empty).
        game.IsKingdomChatJoined = true;
        chat->kingdomToggle->SetValue(true);
        Step();
    }
    ~ChatWindow() override {
        engine::Object::Destroy(window);
        Step();
        ResetChat();
        hub->blockedUsers.clear();
        Game::Instance().ActiveChannelName.reset();
    }
    engine::widgets::Table& Kingdom() { return *chat->chatEntry->kingdomTable; }
    std::vector<std::string> Rows(engine::widgets::Table& table) {
        std::vector<std::string> names;
        for (engine::GameObject* row : table.GetChildList()) names.push_back(row->name());
        return names;
    }
    void History(std::uint64_t first, int count) {
        auto& history = Game::Instance().KingdomChatHistory;
        for (int i = 0; i < count; ++i) history.push_back(Message(first + i));
        chat->OnChatHistory(history);
        Step();
    }
    engine::GameObject* window = nullptr;
    UIChat* chat = nullptr;
};

TEST_F(ChatWindow, ARoomKeepsThirtyRowsOnceMoreThanThirtyWereAdded) {
    History(100, 25);
    EXPECT_EQ(Kingdom().GetChildList().size(), 25u);
    EXPECT_FALSE(GameManager::isUIBlocked);
    const std::size_t expected[] = {26, 27, 28, 29, 30, 30, 30, 30, 30, 30};
    for (int i = 0; i < 10; ++i) {
        GameManager::UpdateChatMessage.Raise(Message(200 + i));
        Step();
        EXPECT_EQ(Kingdom().GetChildList().size(), expected[i]) << "live message " << i;
    }
    // The oldest went, in id order.
    const std::vector<std::string> rows = Rows(Kingdom());
    EXPECT_EQ(rows.front(), "105");
    EXPECT_EQ(rows.back(), "209");
    EXPECT_EQ(chat->activeMessages.size(), 30u);
}

TEST_F(ChatWindow, ARoomOpensWithItsNewestHistoryRowsAtMost) {
    struct Case {
        int history, live;
        std::string first, last;
    };
    // History ids from 100, live ids from 200; each case a room opened afresh.
    const Case cases[] = {
        {30, 0, "100", "129"}, {31, 0, "101", "130"}, {45, 0, "115", "144"}, {45, 3, "118", "202"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("history {} live {}", c.history, c.live));
        chat->ClearElements(&Kingdom().gameObject());
        chat->messagesGoNumber = 0;
        Game::Instance().KingdomChatHistory.clear();
        History(100, c.history);
        for (int i = 0; i < c.live; ++i) GameManager::UpdateChatMessage.Raise(Message(200 + i));
        Step();
        const std::vector<std::string> rows = Rows(Kingdom());
        ASSERT_EQ(rows.size(), 30u);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), c.last);
        EXPECT_EQ(chat->activeMessages.size(), 30u);
        // The preview's history stays whole.
        EXPECT_EQ(Game::Instance().KingdomChatHistory.size(), static_cast<std::size_t>(c.history));
    }
}

TEST_F(ChatWindow, LiveRowsLandWhereTheTablesOwnLayoutPutsThem) {
    // A live row, then, in the same frame (the rows' anchors move them each frame), the rows where
    // they are against where the table's own full layout puts them.
    const auto liveAndCheck = [&](std::uint64_t id, const char* when) {
        SCOPED_TRACE(when);
        GameManager::UpdateChatMessage.Raise(Message(id));
        std::vector<std::pair<float, float>> placed;
        for (engine::GameObject* row : Kingdom().GetChildList())
            placed.emplace_back(row->transform().localPosition().x,
                                row->transform().localPosition().y);
        Kingdom().Reposition();
        std::size_t i = 0;
        for (engine::GameObject* row : Kingdom().GetChildList()) {
            ASSERT_LT(i, placed.size());
            EXPECT_EQ(placed[i].first, row->transform().localPosition().x) << row->name();
            EXPECT_EQ(placed[i].second, row->transform().localPosition().y) << row->name();
            ++i;
        }
        EXPECT_EQ(i, placed.size());
        Step();
    };
    const auto live = [&](std::uint64_t id, int playerId = 42) {
        GameManager::UpdateChatMessage.Raise(Message(id, "kingdomChannel", playerId));
        Step();
    };
    History(100, 25);
    RunFor(1);  // the opening's settling
    for (std::uint64_t id = 200; id < 204; ++id) live(id);
    liveAndCheck(204, "live rows at the end");
    // Out of order and a repeated id: rows in the middle; then the oldest leave from the top.
    live(150);
    live(201);
    for (std::uint64_t id = 205; id < 210; ++id) live(id);
    liveAndCheck(210, "rows between others, and the oldest gone");
    // A blocked sender's row loses its translate button after its first frame.
    hub->blockedUsers[43] = std::make_shared<BlockedUser>("", "P43", 43);
    live(211, 43);
    live(212);
    liveAndCheck(213, "a blocked sender's row");
    // A row that grows with its translation, then a live row in the same frame. (Each check's
    // own layout of the table makes the next live row measure them all: two more come first.)
    live(214);
    live(215);
    UITranslatableChatMessage* grown = nullptr;
    for (const auto& row : chat->activeMessages)
        if (row && row->GetChatMessageId() == 150)
            grown = dynamic_cast<UITranslatableChatMessage*>(row.get());
    ASSERT_NE(grown, nullptr);
    const int before = grown->widget->height();
    grown->translatedText = "translated";
    grown->SetLabel(grown->translatedText);
    grown->SetLayout(true);
    EXPECT_GT(grown->widget->height(), before);
    liveAndCheck(216, "a row grown by its translation");
    EXPECT_EQ(Kingdom().GetChildList().size(), 30u);
}

TEST_F(ChatWindow, ScrolledUpALiveMessageFadesTheRecentButtonInOnce) {
    History(100, 3);
    RunFor(0.5);  // the history's own reposition
    engine::widgets::Widget& button = *chat->recentMessagesButton;
    EXPECT_FALSE(button.gameObject().activeSelf());
    chat->scrollBar->SetValue(0.5f);
    GameManager::UpdateChatMessage.Raise(Message(200));
    RunFor(0.6);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(button.alpha(), 1);
    // A second message within the display does not restart it.
    GameManager::UpdateChatMessage.Raise(Message(201));
    RunFor(3.5);
    EXPECT_FALSE(button.gameObject().activeSelf());
    // Scrolled to the bottom, a live message shows no button.
    chat->scrollBar->SetValue(1);
    GameManager::UpdateChatMessage.Raise(Message(202));
    RunFor(0.6);
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(ChatWindow, RowsAreOrderedByIdAsUnsignedNumbers) {
    auto& history = Game::Instance().KingdomChatHistory;
    for (std::uint64_t id : {18446744073709551615ull, 9ull, 10ull, 9223372036854775808ull})
        history.push_back(Message(id));
    chat->OnChatHistory(history);
    Step();
    EXPECT_EQ(Rows(Kingdom()),
              (std::vector<std::string>{"9", "10", "9223372036854775808", "18446744073709551615"}));
}

TEST_F(ChatWindow, OnlyTheShownRoomAndChannelAddRows) {
    History(100, 3);
    // Another channel's live message, and another room's join reply.
    GameManager::UpdateChatMessage.Raise(Message(300, "alliance_5"));
    auto& alliance = Game::Instance().AllianceChatHistory;
    alliance = {Message(400, "alliance_5"), Message(401, "alliance_5")};
    chat->OnChatHistory(alliance);
    Step();
    EXPECT_EQ(Rows(Kingdom()), (std::vector<std::string>{"100", "101", "102"}));
    EXPECT_TRUE(chat->chatEntry->allianceTable->GetChildList().empty());
    // The window disabled hears no live message.
    window->SetActive(false);
    GameManager::UpdateChatMessage.Raise(Message(500));
    window->SetActive(true);
    Step();
    EXPECT_EQ(Kingdom().GetChildList().size(), 3u);
}

TEST_F(ChatWindow, BlockingRedrawsOnlyThatSendersRows) {
    auto& history = Game::Instance().KingdomChatHistory;
    history = {Message(1, "kingdomChannel", 42), Message(2, "kingdomChannel", 43)};
    chat->OnChatHistory(history);
    Step();
    const auto body = [&](std::size_t i) {
        return chat->activeMessages[i]
            ->gameObject()
            .GetComponent<UITranslatableChatMessage>()
            ->bodyLabel->text();
    };
    hub->blockedUsers[42] = std::make_shared<BlockedUser>("", "P42", 42);
    GameManager::BlockUserEvent.Raise(42);
    EXPECT_EQ(body(0), ScriptLocalization::BlockedUserMessage());
    EXPECT_EQ(body(1), "m2");
    hub->blockedUsers.clear();
    GameManager::UnblockUserEvent.Raise(42);
    EXPECT_EQ(body(0), "m1");
}

TEST_F(ChatWindow, TheInputOffersItsPlaceholderLeftToRightOnly) {
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_EQ(chat->input->defaultText(), ScriptLocalization::Translate("SendReply"));
    window->SetActive(false);
    RightToLeftInterface arabic;
    window->SetActive(true);
    EXPECT_EQ(chat->input->defaultText(), "");
}

TEST_F(ChatWindow, ClosingHidesTheWindowAndShowsTheViewOfTheScreenClean) {
    // The scene's own chat window, opened over the mail.
    const UIWindows& windows = *hub->uiWindows;
    UIChat& sceneChat = *hub->uiScripts->uiChat;
    for (const bool inCity : {true, false}) {
        SCOPED_TRACE(inCity ? "in the city" : "on the map");
        GameManager::inCityView = inCity;
        UIWindow::ShowClean(windows.cityView.get(), true);
        UIWindow::Show(windows.mail.get(), true);
        UIWindow::Show(windows.chat.get(), true);
        Step(2);
        ASSERT_EQ(UIWindow::current(), windows.chat.get());
        sceneChat.HidePanel();
        Step(2);
        w::Panel* view = inCity ? windows.cityView.get() : windows.kingdomView.get();
        EXPECT_FALSE(windows.chat->gameObject().activeSelf());
        EXPECT_EQ(UIWindow::current(), view);
        EXPECT_TRUE(view->gameObject().activeSelf());
        // The mail it was opened from is not gone back to.
        const auto history = UIWindow::history();
        EXPECT_EQ(std::find(history.begin(), history.end(), windows.mail.get()), history.end());
        EXPECT_FALSE(windows.mail->gameObject().activeSelf());
    }
    GameManager::inCityView = true;
}

TEST_F(ChatWindow, SendingStripsMarkupAndEmptiesTheInputAndClearingEmptiesTheRoom) {
    engine::widgets::Input& input = *chat->input;
    input.SetValue("[b][/b]");
    chat->SubmitChatMessage();
    EXPECT_EQ(input.value(), "[b][/b]");  // nothing left to send
    input.SetValue("hi [ff0000]there");
    chat->SubmitChatMessage();
    EXPECT_EQ(input.value(), "");
    EXPECT_FALSE(input.isSelected());
    Step(3);  // no server: the send ends with code 0 and unblocks
    EXPECT_FALSE(GameManager::isUIBlocked);

    History(100, 3);
    chat->ClearElements(&Kingdom().gameObject());
    Step();
    EXPECT_TRUE(Kingdom().GetChildList().empty());
    EXPECT_TRUE(chat->activeMessages.empty());
}

}  // namespace
}  // namespace zolt::test
