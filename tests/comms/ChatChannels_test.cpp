// The chat rooms and their channels: the room a channel id is filed under and the flags that
// guard its join, the history of a join reply, and the hub's chat operations when the request is
// never answered (code 0).
#include "comms/ChatChannels.h"

#include "comms/ChatMessage.h"
#include "comms/support/ChatFixture.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/support/CountedAction.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Room = Game::Chatroom;
using engine::Json;

// Every id gets a room, with Language as the fallback, but a guard exists only for ids that are
// recognised. An unknown id such as "kingdom_3" is therefore filed under Language without touching
// that room's flags.
TEST(ChatChannelsTest, AChannelIdIsFiledByItsText) {
    const struct {
        const char* id;
        Room room;
        std::optional<Room> guard;
    } cases[] = {
        {"kingdomChannel", Room::Kingdom, Room::Kingdom},
        {"alliance_3107", Room::Alliance, Room::Alliance},
        {"alliance_0", Room::Alliance, Room::Alliance},  // outside any alliance
        {"language_English", Room::Language, Room::Language},
        {"language_alliance", Room::Alliance, Room::Alliance},  // "alliance" is looked for first
        {"kingdomChannel_2", Room::Language, std::nullopt},     // only the exact id is the kingdom
        {"kingdom_3", Room::Language, std::nullopt},
        {"", Room::Language, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ChatChannels::RoomOf(c.id), c.room);
        EXPECT_EQ(ChatChannels::GuardOf(c.id), c.guard);
    }
    EXPECT_EQ(ChatChannels::Alliance(3107), "alliance_3107");
}

// The log capture is a member, so each test counts only the lines logged during its own run.
class ChatHistoryTest : public ModelTest {
protected:
    engine::LogCapture log;
};

TEST_F(ChatHistoryTest, TheRoomsChannelsArePlayersOwn) {
    EXPECT_EQ(ChatChannels::ChannelOf(Room::Alliance), "alliance_0");  // no player yet
    // The alliance channel follows the current player's alliance id, so it changes as soon as the
    // user record does. The kingdom channel has one fixed id for everybody.
    Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 1, "allianceId": 3107})"));
    EXPECT_EQ(ChatChannels::ChannelOf(Room::Alliance), "alliance_3107");
    EXPECT_EQ(ChatChannels::ChannelOf(Room::Kingdom), "kingdomChannel");
    Game::Instance().SetSelectedLanguageChat("German");
    EXPECT_EQ(ChatChannels::ChannelOf(Room::Language), "language_German");
}

TEST_F(ChatHistoryTest, AJoinRepliesHistoryLandsInOrderWithoutTheEntriesThatAreNoMessages) {
    // Two shapes are accepted: a message wrapped with its channel id, and a bare message. The id
    // may be a number or numeric text, as "5" shows. The entry without an id, the 7 and the id "x"
    // are dropped, with one log line for each.
    const Json history = ParseJson(R"([
        {"channelId": "kingdomChannel", "message": {"id": "5", "body": "first"}},
        {"id": 6, "body": "second", "playerDetails": {}},
        {"body": "without an id"},
        7,
        {"id": "x", "body": "a bad id"},
        {"id": 9, "body": "third"}])");
    const ChatChannels::History read = ChatChannels::ReadHistory(history);
    std::vector<std::uint64_t> ids;
    for (const auto& m : read) ids.push_back(m->Id);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{5, 6, 9}));
    // The channel comes from the wrapper, not from the message inside it.
    EXPECT_EQ(read[0]->Channel, "kingdomChannel");
    EXPECT_EQ(log.Count("Chat message dropped"), 3u);

    log.Clear();
    // A lone message object is not taken as a list of one. Each wrong shape gives an empty history
    // and its own log line.
    for (const char* notAnArray : {R"({"id": 1})", "null", R"("text")"})
        EXPECT_TRUE(ChatChannels::ReadHistory(ParseJson(notAnArray)).empty()) << notAnArray;
    EXPECT_EQ(log.Count("\"channelHistory\" is not an array"), 3u);
}

TEST_F(ChatHistoryTest, AJoinReplyFillsAtMostTheNewest500Entries) {
    Json history = Json::Array();
    // Ids rise with age order, oldest first, so the ids that remain show which end was cut.
    for (int id = 1; id <= 620; ++id) history.Push(ParseJson(fmt::format(R"({{"id": {}}})", id)));
    const ChatChannels::History read = ChatChannels::ReadHistory(history);
    ASSERT_EQ(read.size(), ChatChannels::kMaxHistory);
    // 620 - 500 = 120 entries are skipped from the front, so the first one kept has id 121.
    EXPECT_EQ(read.front()->Id, 121u);
    EXPECT_EQ(read.back()->Id, 620u);
    EXPECT_EQ(log.Count("the 120 oldest entries skipped"), 1u);
    // The skipped entries share a single log line instead of one each.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Without a connection every request ends at once with code 0: the request was never sent.
class ChatWithoutConnection : public PushTest {
protected:
    // Chat histories and join flags live in the global game object, so they are reset both before
    // and after each test.
    ChatWithoutConnection() { ResetChat(); }
    ~ChatWithoutConnection() override { ResetChat(); }
};

TEST_F(ChatWithoutConnection, AJoinThatIsNeverAnsweredLeavesTheRoomAsItWas) {
    Game& game = Game::Instance();
    const auto kept = ChatMessage::Read(ParseJson(R"({"id": 1, "body": "kept"})"));
    game.AllianceChatHistory = {kept};
    game.IsAllianceChatJoined = true;
    // Set for another room on purpose, to show below that the end of an alliance join clears the
    // in-flight flags of all three rooms.
    game.KingdomChatStartedJoin = true;  // a kingdom join in flight elsewhere
    int raised = 0;
    // Counts the history updates sent to listeners. It must stay 0, because a failed join has no
    // history to show.
    GameManager::UpdateChatHistory.Add(Delegate<const ChatChannels::History&>::From(
        [&](const ChatChannels::History&) { ++raised; }));

    hub->JoinChannel("alliance_0");
    Step();
    // The old messages must survive: treating the missing reply as an empty history would wipe the
    // room.
    EXPECT_EQ(game.AllianceChatHistory, ChatChannels::History{kept});
    EXPECT_TRUE(game.IsAllianceChatJoined);
    EXPECT_EQ(raised, 0);
    // As after any reply, no join is in flight any more.
    EXPECT_FALSE(game.KingdomChatStartedJoin);
    EXPECT_FALSE(game.AllianceChatStartedJoin);
    EXPECT_FALSE(game.LanguageChatStartedJoin);
    EXPECT_TRUE(log.Contains("the join of alliance_0 ended with code 0"));

    // A room not joined stays so.
    hub->JoinChannel("language_English");
    // No step is needed before this check, because without a connection the request has already
    // ended.
    EXPECT_FALSE(game.IsLanguageChatJoined);
    EXPECT_FALSE(game.LanguageChatStartedJoin);
}

TEST_F(ChatWithoutConnection, ASendThatIsNeverAnsweredCountsNothingAndLiftsTheBlocker) {
    // Created before the send, so that an event raised during it would be counted.
    CountedAction sent(AppsFlyerEvent::EventName::sendChatMessage);
    hub->SendChatMessage("kingdomChannel", "hello");
    hub->LeaveChannel("kingdomChannel");
    Step();
    EXPECT_EQ(sent.Times(), 0);
    // A blocker left in place after a failed request would keep the interface locked.
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_TRUE(Game::Instance().KingdomChatHistory.empty());  // nothing added locally
}

// The in-flight flag must stay false here: with no request started, no reply would come to clear
// it.
TEST_F(ChatWithoutConnection, AHubThatIsNotRunningStartsNoJoin) {
    hub->gameObject().SetActive(false);
    hub->JoinChannel("kingdomChannel");
    EXPECT_FALSE(Game::Instance().KingdomChatStartedJoin);
    EXPECT_TRUE(log.Contains("kingdomChannel not joined"));
    // Switched on again so that the teardown finds the hub as the fixture set it up.
    hub->gameObject().SetActive(true);
}

}  // namespace
}  // namespace zolt::test
