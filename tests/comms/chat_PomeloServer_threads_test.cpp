// The chat channels against the real Pomelo test server (tests/server, its chat backend): the
// three rooms joined, a message sent and pushed back, translated and the room left; one join of a
// room in flight at a time, and what each reply code does to the room, with the backend holding
// the replies back and releasing them one by one.
#include "comms/ChatChannels.h"
#include "comms/ChatCoordinates.h"
#include "comms/ChatMessage.h"
#include "comms/ChatScene.h"
#include "comms/UIChangeLanguageChat.h"
#include "comms/UIChat.h"
#include "comms/UIChatMessage.h"
#include "comms/UIChatPreview.h"
#include "comms/UITranslatableChatMessage.h"
#include "comms/support/ChatFixture.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "map/KingdomsHandler.h"
#include "services/support/CountedAction.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace zolt::test {
namespace {

using engine::Json;
using Room = Game::Chatroom;

constexpr std::string_view kAlliance = "alliance_3107";  // the canned player's alliance
constexpr std::string_view kLanguage = "language_English";

class ChatPomeloServer : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        ResetChat();
        GameManager::TaskQueue().Clear();
        // The kingdom table: kingdom 2 shown for the real kingdom 1.
        KingdomsHandler table(SharedJson(R"({"1": {"displayedId": 2}, "2": {"displayedId": 3}})"));
        Game& game = Game::Instance();
        game.User = std::make_shared<User>(ParseJson(R"({"id": 1048213, "allianceId": 3107})"));
        game.SetSelectedLanguageChat("English");

        GameManager::UpdateChatHistory.Add(Delegate<const ChatChannels::History&>::From(
            [this](const ChatChannels::History& history) { raised.push_back(&history); }));
        GameManager::UpdateChatMessage.Add(Delegate<const std::shared_ptr<ChatMessage>&>::From(
            [this](const std::shared_ptr<ChatMessage>& message) { pushed.push_back(message); }));
        Connect();
        if (HasFatalFailure()) return;
        // Rooms of this test's own: the other suites' messages would shift its rows.
        EXPECT_EQ(GetField<std::int32_t>(Ask("chat.testHandler.world",
                                             fmt::format(R"({{"world": "{}"}})", Unique("world"))),
                                         "code"),
                  200);
        sent.emplace(AppsFlyerEvent::EventName::sendChatMessage);
    }
    void TearDown() override {
        sent.reset();
        HubServerTest::TearDown();
        KingdomsHandler table(nullptr);
        ResetChat();
    }

    void Hold(bool hold) {
        EXPECT_EQ(GetField<std::int32_t>(
                      Ask("chat.testHandler.hold", fmt::format(R"({{"hold": {}}})", hold)), "code"),
                  200);
    }
    // Releases the oldest held reply of the channel (with `code` and `msg` instead, when given);
    // gives how many replies the backend still holds, -1 when it held none of that channel.
    int Release(std::string_view channelId, std::string_view replacement = "") {
        const Json reply = Ask("chat.testHandler.release",
                               fmt::format(R"({{"channelId": "{}"{}{}}})", channelId,
                                           replacement.empty() ? "" : ", ", replacement));
        const Json* msg = reply.Find("msg");
        if (!msg || !msg->Find("released") || msg->Find("released")->IsNull()) return -1;
        return GetField<std::int32_t>(*msg, "held");
    }

    // The first pushed message whose body is `body`.
    std::shared_ptr<ChatMessage> Pushed(std::string_view body) const {
        for (const auto& m : pushed)
            if (m->Body == body) return m;
        return nullptr;
    }
    // A body no other test sends: the process too, since the same test may run in several at once
    // against one server, at the same addresses.
    std::string Unique(std::string_view what) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return fmt::format("{} from {} {} in {}", what, info->name(),
                           static_cast<const void*>(this), ::getpid());
    }

    std::vector<const ChatChannels::History*> raised;
    std::vector<std::shared_ptr<ChatMessage>> pushed;
    std::optional<CountedAction> sent;
    engine::LogCapture log;
};

std::vector<std::uint64_t> Ids(const ChatChannels::History& history, std::size_t first) {
    std::vector<std::uint64_t> ids;
    for (std::size_t i = 0; i < first && i < history.size(); ++i) ids.push_back(history[i]->Id);
    return ids;
}

TEST_F(ChatPomeloServer, TheThreeRoomsAreJoinedAMessageSentComesBackTranslatedAndTheRoomIsLeft) {
    Game& game = Game::Instance();
    for (const Room room : {Room::Kingdom, Room::Alliance, Room::Language})
        hub->JoinChannel(ChatChannels::ChannelOf(room));
    ASSERT_TRUE(Until([&] {
        return game.IsKingdomChatJoined && game.IsAllianceChatJoined && game.IsLanguageChatJoined;
    }));
    EXPECT_FALSE(game.KingdomChatStartedJoin || game.AllianceChatStartedJoin ||
                 game.LanguageChatStartedJoin);
    // Each reply raised the room's own list, whose canned messages come first in either shape.
    ASSERT_EQ(raised.size(), 3u);
    for (const ChatChannels::History* list :
         {&game.KingdomChatHistory, &game.AllianceChatHistory, &game.LanguageChatHistory})
        EXPECT_NE(std::find(raised.begin(), raised.end(), list), raised.end());
    EXPECT_EQ(Ids(game.KingdomChatHistory, 3),
              (std::vector<std::uint64_t>{7000001, 7000002, 7000003}));
    EXPECT_EQ(Ids(game.AllianceChatHistory, 3),
              (std::vector<std::uint64_t>{7100001, 7100002, 7100003}));
    EXPECT_EQ(Ids(game.LanguageChatHistory, 3),
              (std::vector<std::uint64_t>{7200001, 7200002, 7200003}));
    const ChatMessage& bare = *game.KingdomChatHistory[1];
    EXPECT_EQ(bare.SenderName, "[FF0000]IronFist[-]");
    EXPECT_EQ(bare.SenderAcronym, "<RED>");
    EXPECT_EQ(game.KingdomChatHistory[0]->Channel, "kingdomChannel");

    // The canned tokens as the rows show them.
    engine::GameObject& row = engine::GameObject::Create("Body");
    auto* coordinates = row.AddComponent<ChatCoordinates>();
    EXPECT_EQ(UIChatMessage::HandleMessageBody(game.KingdomChatHistory[0]->Body, *coordinates),
              "Rally at [40E0D0][b][url=#2:188:380]#2:188:380[/url][/b][-] in five");
    coordinates->Reset();  // a fresh row
    EXPECT_EQ(UIChatMessage::HandleMessageBody(game.LanguageChatHistory[1]->Body, *coordinates),
              "[40E0D0][b][url=#2:100:200,]#2:100:200,[/url][/b][-] see you");
    EXPECT_EQ(coordinates->coordY, 0);
    EXPECT_EQ(UIChatMessage::HandleMessageBody(game.AllianceChatHistory[2]->Body, *coordinates),
              "[[]FF0000]red[[]-] text");

    // A message sent comes back by the push, and only so.
    const std::size_t before = game.AllianceChatHistory.size();
    const std::string body = Unique("Hello [b]all[/b]");
    hub->SendChatMessage(std::string(kAlliance), body);
    EXPECT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Until([&] { return Pushed(body) && !GameManager::isUIBlocked; }));
    const std::shared_ptr<ChatMessage> mine = Pushed(body);
    EXPECT_EQ(mine->Channel, kAlliance);
    EXPECT_EQ(mine->SenderName, "Tester");
    EXPECT_EQ(mine->SenderAcronym, "<WLF>");
    EXPECT_EQ(mine->PlayerId, 1048213);
    EXPECT_EQ(game.AllianceChatHistory.size(), before);
    EXPECT_EQ(sent->Times(), 1);

    // Translated, on the very record the chat keeps.
    game.AllianceChatHistory.push_back(mine);  // as the preview files it
    Response translation;
    hub->StartRoutine(RequestManager::Instance().ChatTranslateMessage(
        mine->Id, std::string(kAlliance), "es", translation));
    ASSERT_TRUE(Until([&] { return translation.Code != 0; }));
    ASSERT_EQ(translation.Code, 200);
    mine->TranslatedBody = GetField<std::string>(*translation.Message, "translation");
    EXPECT_EQ(game.AllianceChatHistory.back()->TranslatedBody, "(es) " + body);

    // Left: another player's messages on the room no longer come; those of a joined room do.
    hub->LeaveChannel(std::string(kAlliance));
    EXPECT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    EXPECT_TRUE(game.IsAllianceChatJoined);  // the caller's to clear
    const std::string after = Unique("after the leave");
    const std::string kingdom = Unique("still here");
    Ask("chat.testHandler.push",
        fmt::format(R"({{"channelId": "{}", "body": "{}"}})", kAlliance, after));
    Ask("chat.testHandler.push",
        fmt::format(R"({{"channelId": "kingdomChannel", "body": "{}"}})", kingdom));
    ASSERT_TRUE(Until([&] { return Pushed(kingdom) != nullptr; }));
    EXPECT_EQ(Pushed(after), nullptr);
    EXPECT_EQ(Pushed(kingdom)->SenderName, "Valkyrie");
}

TEST_F(ChatPomeloServer, ARowTranslatesItsMessageOnceAndKeepsTheTranslation) {
    Game& game = Game::Instance();
    game.ActiveChannelName = std::string(kAlliance);
    const std::string body = Unique("Bonjour [b]");
    hub->SendChatMessage(std::string(kAlliance), body);
    ASSERT_TRUE(Until([&] { return Pushed(body) && !GameManager::isUIBlocked; }));
    const std::shared_ptr<ChatMessage> message = Pushed(body);

    engine::GameObject& parent = engine::GameObject::Create("Rows", &hub->gameObject());
    engine::GameObject* object = ChatScene::MessageRow(parent);
    auto* row = object->GetComponent<UITranslatableChatMessage>();
    row->SetChatMessage(message);
    object->SetActive(true);
    auto* button = row->translateButton->GetComponent<engine::widgets::Button>();
    button->Click();
    button->Click();  // a second tap while the first is in flight sends nothing more
    const std::string expected =
        "(" + engine::LocalizationManager::Instance().CurrentLanguageCode() + ") " + body;
    ASSERT_TRUE(Until([&] { return !row->translatedText.empty(); }));
    EXPECT_EQ(row->translatedText, expected);
    EXPECT_EQ(message->TranslatedBody, expected);
    EXPECT_EQ(row->translationLabel->text(), engine::widgets::EscapeSymbols(expected));
    EXPECT_TRUE(row->translationHolder->activeSelf());
    EXPECT_FALSE(row->translateButton->activeSelf());
    engine::Object::Destroy(&parent);
    game.ActiveChannelName.reset();
}

TEST_F(ChatPomeloServer, TheChatOpensFromThePreviewEachRoomJoinsOnceAndASentMessageBecomesARow) {
    Game& game = Game::Instance();
    ASSERT_TRUE(HubHooks::ChatPreviewToAlliance);
    UIChatPreview* preview = hub->uiScripts->uiChatPreview.get();
    UIChat* chat = hub->uiScripts->uiChat.get();
    ASSERT_TRUE(preview && chat);
    HubHooks::ChatPreviewToAlliance();  // the login data is in
    ASSERT_TRUE(Until([&] { return game.IsAllianceChatJoined && !game.AllianceChatStartedJoin; }));
    EXPECT_EQ(game.ActiveChannelName, kAlliance);

    preview->ShowChatWindow();
    const auto rows = [&](Room room) { return chat->TableOf(room)->GetChildList().size(); };
    // A room shows its newest 30 messages at most.
    const auto shown = [](const auto& history) {
        return std::min<std::size_t>(history.size(), UIChat::kRoomRows);
    };
    ASSERT_TRUE(Until([&] { return rows(Room::Alliance) == shown(game.AllianceChatHistory); }));
    EXPECT_GT(rows(Room::Alliance), 0u);
    EXPECT_FALSE(GameManager::isUIBlocked);

    // Typed and sent: the row comes by the push.
    const std::string body = Unique("typed");
    chat->input->SetValue(body);
    chat->SubmitChatMessage();
    ASSERT_TRUE(Until([&] { return Pushed(body) != nullptr; }));
    const std::string id = std::to_string(Pushed(body)->Id);
    ASSERT_TRUE(Until([&] {
        for (engine::GameObject* row : chat->TableOf(Room::Alliance)->GetChildList())
            if (row->name() == id) return true;
        return false;
    }));

    // The kingdom tab joins its room once and shows its history.
    chat->kingdomToggle->SetValue(true);
    ASSERT_TRUE(Until([&] {
        return game.IsKingdomChatJoined && !game.KingdomChatStartedJoin &&
               rows(Room::Kingdom) == shown(game.KingdomChatHistory) && !GameManager::isUIBlocked;
    }));
    EXPECT_GT(rows(Room::Kingdom), 0u);
    EXPECT_EQ(rows(Room::Alliance), 0u);

    // Another language room, chosen in the picker that the language room's info line opens: the
    // chat shows again and the language room fills from the new channel.
    chat->languageToggle->SetValue(true);
    ASSERT_TRUE(Until([&] {
        return game.IsLanguageChatJoined && !game.LanguageChatStartedJoin &&
               !GameManager::isUIBlocked;
    }));
    engine::GameObject* info = chat->languageInfoLabel->gameObject().parent();
    ASSERT_TRUE(info && info->activeInHierarchy());
    info->GetComponent<engine::widgets::Button>()->onClick.Invoke();
    UIChangeLanguageChatButton* german = nullptr;
    ASSERT_TRUE(Until([&] {
        engine::widgets::Panel* shown = UIWindow::current();
        auto* picker = shown ? shown->gameObject().GetComponent<UIChangeLanguageChat>() : nullptr;
        if (!picker) return false;
        for (const auto& button : picker->buttons)
            if (button && button->name() == "German")
                german = button->GetComponent<UIChangeLanguageChatButton>();
        return german != nullptr;
    }));
    german->gameObject().GetComponent<engine::widgets::Button>()->onClick.Invoke();
    ASSERT_TRUE(Until([&] {
        return game.ActiveChannelName == "language_German" && game.IsLanguageChatJoined &&
               !game.LanguageChatStartedJoin && !GameManager::isUIBlocked &&
               UIWindow::current() == hub->uiWindows->chat.get() &&
               rows(Room::Language) == shown(game.LanguageChatHistory);
    }));
    game.SetSelectedLanguageChat("English");
}

TEST_F(ChatPomeloServer, ASecondJoinOfARoomReturnsAtOnceWhileTheFirstIsInFlight) {
    Game& game = Game::Instance();
    Hold(true);
    // A player outside any alliance still has a guarded alliance room.
    for (const std::string_view channel : {"kingdomChannel", "alliance_0", "language_English"}) {
        SCOPED_TRACE(channel);
        hub->JoinChannel(std::string(channel));
        hub->JoinChannel(std::string(channel));
        EXPECT_TRUE(ChatChannels::StartedJoin(game, ChatChannels::RoomOf(channel)));
    }
    EXPECT_EQ(client->waitingRequests(), 3u);
    // The backend holds exactly one join of each.
    EXPECT_EQ(Release("alliance_0"), 2);
    ASSERT_TRUE(Until([&] { return game.IsAllianceChatJoined; }));
    EXPECT_EQ(Ids(game.AllianceChatHistory, 1),
              std::vector<std::uint64_t>{});  // a channel without messages
    EXPECT_EQ(Release("kingdomChannel"), 1);
    EXPECT_EQ(Release("language_English"), 0);
    EXPECT_EQ(Release("kingdomChannel"), -1);
    ASSERT_TRUE(Until([&] { return game.IsKingdomChatJoined && game.IsLanguageChatJoined; }));
    Hold(false);
}

TEST_F(ChatPomeloServer, TheFirstReplyEndsEveryJoinInFlightSoAnotherMayStart) {
    Game& game = Game::Instance();
    Hold(true);
    hub->JoinChannel("kingdomChannel");
    hub->JoinChannel(std::string(kAlliance));
    EXPECT_EQ(Release("kingdomChannel"), 1);
    ASSERT_TRUE(Until([&] { return game.IsKingdomChatJoined; }));
    EXPECT_FALSE(game.KingdomChatStartedJoin || game.AllianceChatStartedJoin ||
                 game.LanguageChatStartedJoin);
    EXPECT_FALSE(game.IsAllianceChatJoined);  // its reply is still held

    hub->JoinChannel(std::string(kAlliance));
    EXPECT_TRUE(game.AllianceChatStartedJoin);
    EXPECT_EQ(Release(kAlliance), 1);
    EXPECT_EQ(Release(kAlliance), 0);  // the second alliance join was sent
    ASSERT_TRUE(Until([&] { return game.IsAllianceChatJoined && raised.size() == 3; }));
    Hold(false);
}

TEST_F(ChatPomeloServer, AnAllianceJoinAnsweredAfterTheAllianceChangedFillsNothing) {
    Game& game = Game::Instance();
    Hold(true);
    hub->JoinChannel(std::string(kAlliance));
    // Kicked and taken in by another alliance while the reply is on its way.
    game.User = std::make_shared<User>(ParseJson(R"({"id": 1048213, "allianceId": 4410})"));
    EXPECT_EQ(Release(kAlliance), 0);
    ASSERT_TRUE(Until([&] { return !game.AllianceChatStartedJoin; }));
    EXPECT_TRUE(game.AllianceChatHistory.empty());
    EXPECT_FALSE(game.IsAllianceChatJoined);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(
        log.Contains("Chat: the join reply of alliance_3107 came after the player's "
                     "alliance changed; dropped"));
    Hold(false);
}

TEST_F(ChatPomeloServer, EveryReplyCodeButARefusalOrNoReplyReplacesTheRoom) {
    Game& game = Game::Instance();
    const auto old = ChatMessage::Read(ParseJson(R"({"id": 1, "body": "old"})"));
    const struct {
        const char* replacement;  // the reply instead of the backend's
        bool replaced;
        std::vector<std::uint64_t> ids;  // the history after it
        bool raisedIt;
    } cases[] = {
        {R"("code": 1001, "msg": {"channelHistory": [{"id": "42"}, {"id": "no"}, {"message": {"id": 43}}]})",
         true,
         {42, 43},
         true},
        {R"("code": 1001)", true, {}, false},  // no history: empty, and nothing raised
        {R"("code": 200, "msg": {"channelHistory": 5})", true, {}, false},
        {R"("code": 500, "msg": "boom")", false, {1}, false},
        {R"("code": 0)", false, {1}, false},  // the code of a request never answered
    };
    Hold(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacement);
        game.LanguageChatHistory = {old};
        game.IsLanguageChatJoined = false;
        raised.clear();
        hub->JoinChannel(std::string(kLanguage));
        ASSERT_EQ(Release(kLanguage, c.replacement), 0);
        ASSERT_TRUE(Until([&] { return !game.LanguageChatStartedJoin; }));
        EXPECT_EQ(game.IsLanguageChatJoined, c.replaced);
        EXPECT_EQ(Ids(game.LanguageChatHistory, 10), c.ids);
        EXPECT_EQ(raised.size(), c.raisedIt ? 1u : 0u);
        if (c.raisedIt) EXPECT_EQ(raised[0], &game.LanguageChatHistory);
    }
    EXPECT_EQ(log.Count(R"(FAILED to join: language_English "boom")"), 1u);

    // A refused send counts nothing; any other answer counts it.
    for (const char* code : {"500", "1001", "200"}) {
        hub->SendChatMessage("kingdomChannel", "x");
        ASSERT_EQ(Release("kingdomChannel", fmt::format(R"("code": {})", code)), 0);
        ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    }
    EXPECT_EQ(sent->Times(), 2);
    Hold(false);
}

TEST_F(ChatPomeloServer, AJoinOrASendCutOffByTheClosedConnectionLeavesTheRoomAndCountsNothing) {
    Game& game = Game::Instance();
    const auto old = ChatMessage::Read(ParseJson(R"({"id": 1, "body": "old"})"));
    game.KingdomChatHistory = {old};
    game.IsKingdomChatJoined = true;
    Hold(true);
    hub->JoinChannel("kingdomChannel");
    hub->SendChatMessage("kingdomChannel", "cut off");
    client->request("connector.testHandler.closeMe", Json::Object(), {});
    ASSERT_TRUE(Until([&] { return !game.KingdomChatStartedJoin && !GameManager::isUIBlocked; }));
    EXPECT_EQ(game.KingdomChatHistory, ChatChannels::History{old});
    EXPECT_TRUE(game.IsKingdomChatJoined);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(sent->Times(), 0);
}

}  // namespace
}  // namespace zolt::test
