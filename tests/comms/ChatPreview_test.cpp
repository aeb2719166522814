// The chat preview without a server: which room its centred page makes active, the lines it shows
// and in which room's list, the room histories it files pushed messages into and trims, the
// unread alliance count on the window's tab, and the adviser's greeting.
#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/ChatScene.h"
#include "comms/UIChat.h"
#include "comms/UIChatPreview.h"
#include "comms/support/ChatFixture.h"
#include "core/support/PushFixture.h"
#include "engine/LocalizationManager.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/TextList.h"
#include "engine/widgets/Toggle.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Room = Game::Chatroom;
namespace w = engine::widgets;

// Drives UIChatPreview through two events: UpdateChatMessage with one pushed message and
// UpdateChatHistory with a room's whole history. The fixture sets up a player, the joined flags, a
// chat window and a preview; Show activates the preview, and the tests then read the room lists,
// the histories held by Game and the window's tabs. Game is one shared instance, so the destructor
// undoes what a test leaves there. Message goes through ChatMessage::Read and repeats the id in
// the body, so id 1 reads m1.
std::shared_ptr<ChatMessage> Message(std::uint64_t id, std::string_view channel,
                                     std::string_view name = "Bob") {
    return ChatMessage::Read(ParseJson(fmt::format(
        R"({{"channelId": "{}", "message": {{"id": {}, "body": "m{}", "playerName": "{}",
             "playerId": 42, "playerDetails": {{"side": 1}}}}}})",
        channel, id, id, name)));
}

// Ids run up from 1000 with the oldest first, so even 50 messages end at 1049, below the 5000 and
// up pushed in the trimming test.
ChatChannels::History Messages(int count, std::string_view channel) {
    ChatChannels::History history;
    for (int i = 0; i < count; ++i) history.push_back(Message(1000 + i, channel));
    return history;
}

class ChatPreview : public PushTest {
protected:
    ChatPreview() {
        ResetChat();
        Game& game = Game::Instance();
        // Alliance id 5 gives the channel alliance_5 and side 2 the South adviser, both of which
        // the tests below expect.
        game.User = std::make_shared<User>(ParseJson(R"({"id": 1, "allianceId": 5, "side": 2})"));
        game.SetSelectedLanguageChat("English");
        // Every room joined: the preview passes the stored histories, no request.
        game.IsKingdomChatJoined = game.IsAllianceChatJoined = game.IsLanguageChatJoined = true;
        chatObject = &engine::GameObject::Create("Chat", &hub->gameObject());
        chat = ChatScene::Window(*chatObject);
        // The hub knows the window before the preview is built; the tests watch this window's
        // toggles and unread count.
        hub->uiScripts->uiChat = chat;
        preview = ChatScene::Preview(hub->gameObject());
    }
    ~ChatPreview() override {
        engine::Object::Destroy(&preview->gameObject());
        engine::Object::Destroy(chatObject);
        hub->uiScripts->uiChat = nullptr;
        Step();
        ResetChat();
        // A channel name left behind would fail the test of the player without an id, which
        // expects none to be set.
        Game::Instance().ActiveChannelName.reset();
    }
    void Show() {
        preview->gameObject().SetActive(true);
        RunFor(0.5);
    }
    static std::size_t Lines(const w::TextList* list) { return list->paragraphs().size(); }
    engine::GameObject* chatObject = nullptr;
    UIChat* chat = nullptr;
    UIChatPreview* preview = nullptr;
};

TEST_F(ChatPreview, ShownInAnAllianceItMakesTheAllianceRoomActiveAndShowsItsHistory) {
    Game& game = Game::Instance();
    game.AllianceChatHistory = Messages(3, "alliance_5");
    Show();
    EXPECT_EQ(game.ActiveChatroom, Room::Alliance);
    EXPECT_EQ(game.ActiveChannelName, "alliance_5");
    EXPECT_EQ(preview->titleLabel->text(), L::AllianceUppercase());
    EXPECT_EQ(preview->activeList.get(), preview->allianceList.get());
    EXPECT_GE(Lines(preview->allianceList.get()), 3u);
    EXPECT_TRUE(chat->allianceToggle->value());
    EXPECT_FALSE(chat->kingdomToggle->value());
    EXPECT_FALSE(preview->allianceLoader->activeSelf());
    EXPECT_TRUE(preview->kingdomLoader->activeSelf());

    // CenterOn changes the active room within the call, so the checks need no step in between.
    preview->CenterOn(Room::Kingdom);
    EXPECT_EQ(game.ActiveChatroom, Room::Kingdom);
    EXPECT_EQ(game.ActiveChannelName, "kingdomChannel");
    EXPECT_EQ(preview->titleLabel->text(), L::KingdomUppercase());
    preview->CenterOn(Room::Language);
    EXPECT_EQ(game.ActiveChannelName, "language_English");
}

TEST_F(ChatPreview, PushedMessagesAreFiledAndTrimmed) {
    struct Case {
        const char* what;
        int start;
        std::size_t afterFirst, afterLater;
    };
    // The first push after the preview is shown only adds; a later one adds and then, from 20
    // messages up, removes a single one. So 19 goes to 20, then to 21 and back to 20; 5 goes to 6
    // and 7; 50 goes to 51, then to 52 and back to 51, without being cut down to 20.
    for (const Case c : {Case{"19 messages", 19, 20, 20}, Case{"5 messages", 5, 6, 7},
                         Case{"a 50-message join reply", 50, 51, 51}}) {
        SCOPED_TRACE(c.what);
        Game& game = Game::Instance();
        game.KingdomChatHistory = Messages(c.start, "kingdomChannel");
        // Hiding and showing the preview again makes the next push a first one; without it the
        // later cases would trim at once.
        preview->gameObject().SetActive(false);
        Show();
        GameManager::UpdateChatMessage.Raise(Message(5000, "kingdomChannel"));
        EXPECT_EQ(game.KingdomChatHistory.size(), c.afterFirst);
        GameManager::UpdateChatMessage.Raise(Message(5001, "kingdomChannel"));
        EXPECT_EQ(game.KingdomChatHistory.size(), c.afterLater);
        EXPECT_EQ(game.KingdomChatHistory.back()->Id, 5001u);
    }
    // Grown to 19, the next makes 20 and removes the oldest.
    Game& game = Game::Instance();
    // The preview has stayed active since the last pushes, so this is no first push: 19 ends at
    // 19, where the table's first case went to 20.
    game.KingdomChatHistory = Messages(19, "kingdomChannel");
    GameManager::UpdateChatMessage.Raise(Message(6000, "kingdomChannel"));
    EXPECT_EQ(game.KingdomChatHistory.size(), 19u);
    // Disabled, the preview files nothing.
    preview->gameObject().SetActive(false);
    GameManager::UpdateChatMessage.Raise(Message(6001, "kingdomChannel"));
    EXPECT_EQ(game.KingdomChatHistory.size(), 19u);
}

TEST_F(ChatPreview, AllianceMessagesInAnotherRoomAreCountedOnTheTabAndFiled) {
    Show();
    preview->CenterOn(Room::Language);
    // Counted before the pushes, since the language list may already hold lines of its own.
    const std::size_t lines = Lines(preview->languageList.get());
    for (int n = 1; n <= 2; ++n) {
        GameManager::UpdateChatMessage.Raise(Message(700 + n, "alliance_5"));
        EXPECT_EQ(chat->unreadMessages, n);
        EXPECT_EQ(chat->allianceTabLabel->text(), fmt::format("{} ({})", L::Alliance(), n));
    }
    EXPECT_EQ(Lines(preview->languageList.get()), lines);
    EXPECT_EQ(Game::Instance().AllianceChatHistory.size(), 2u);
}

TEST_F(ChatPreview, EachRoomsHistoryGoesToItsOwnListAndSenderMarkupShowsAsWritten) {
    Show();  // the alliance page
    auto& kingdom = Game::Instance().KingdomChatHistory;
    kingdom = {Message(1, "kingdomChannel", "[ff0000]Red[-]")};
    // The empty alliance history has already put the adviser's line in this list, so the count is
    // compared with its earlier value, not with zero.
    const std::size_t allianceLines = Lines(preview->allianceList.get());
    GameManager::UpdateChatHistory.Raise(kingdom);
    EXPECT_EQ(Lines(preview->allianceList.get()), allianceLines);
    ASSERT_EQ(Lines(preview->kingdomList.get()), 1u);
    const std::string line = preview->kingdomList->paragraphs().back();
    EXPECT_EQ(line, "[92B814]" + w::EscapeSymbols("[ff0000]Red[-]") + ":[-][B5E121] m1[-]");
}

TEST_F(ChatPreview, AnEmptyHistoryShowsTheAdviserOfThePlayersSide) {
    Show();  // a South player, the alliance history empty
    ASSERT_EQ(Lines(preview->allianceList.get()), 1u);
    EXPECT_EQ(preview->allianceList->paragraphs().back(),
              UIChatPreview::PreviewLine(
                  ChatMessage(L::SouthSideAdviserName(), L::Translate("ChatDefaultMessage"), "0")));
}

TEST_F(ChatPreview, RightToLeftBodiesAreFixedBeforeTheEscapeAndLinesAlignRight) {
    // Has to be in place before Show, as the greeting is fixed when it is written to the list.
    RightToLeftInterface arabic;
    Show();  // the alliance history empty: the adviser's greeting, fixed
    EXPECT_EQ(
        preview->allianceList->paragraphs().back(),
        UIChatPreview::PreviewLine(ChatMessage(
            L::SouthSideAdviserName(),
            engine::LocalizationManager::ApplyRTLfix(L::Translate("ChatDefaultMessage")), "0")));
    auto& kingdom = Game::Instance().KingdomChatHistory;
    kingdom = {Message(1, "kingdomChannel")};
    // Arabic letters, markup and digits together: the fix must work on the raw body and the escape
    // on its result. In the other order the fix would treat the escape characters as part of the
    // text.
    kingdom[0]->Body = "مرحبا [b] 123";
    GameManager::UpdateChatHistory.Raise(kingdom);
    ASSERT_EQ(Lines(preview->kingdomList.get()), 1u);
    EXPECT_EQ(preview->kingdomList->paragraphs().back(),
              "[92B814]Bob:[-][B5E121] " +
                  w::EscapeSymbols(
                      engine::LocalizationManager::ApplyRTLfix(kingdom[0]->Body, 100, false)) +
                  "[-]");
    EXPECT_EQ(preview->kingdomList->textLabel->alignment(), w::Alignment::Right);
}

TEST_F(ChatPreview, APlayerWithoutAnIdIgnoresTheCentring) {
    Game& game = Game::Instance();
    game.User = std::make_shared<User>(ParseJson(R"({"id": 0})"));
    // Set beforehand so that an ignored call can be seen: a centring that took effect would
    // replace Alliance with Kingdom.
    game.ActiveChatroom = Room::Alliance;
    preview->gameObject().SetActive(true);
    preview->CenterOn(Room::Kingdom);
    EXPECT_EQ(game.ActiveChatroom, Room::Alliance);
    EXPECT_FALSE(game.ActiveChannelName.has_value());
}

}  // namespace
}  // namespace zolt::test
