// The pushes about other players and the world: help requests and help received, alliance
// points, gifts and the gift level, friends' gold gifts, event points and the alliance event,
// mail, reports and chat, and the wonder's toasts.
#include "account/FBGoldReceived.h"
#include "alliance/AllianceGift.h"
#include "comms/ChatMessage.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/Audio.h"
#include "engine/RecordField.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UserGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <limits>

namespace zolt::test {
namespace {

using engine::Json;

// `helpers` is pasted in as raw JSON, so a caller can pass an object such as {"1": true}, while
// `type` gets its quotes from the template. The doubled braces are fmt's escape for a single one.
std::string Request(int userId, int requested, int received, const char* helpers = "{}",
                    const char* type = "upgrade") {
    // Request(7, 3, 2) gives userId 7, type "upgrade", helps_requested 3, helps_received 2 and an
    // empty helpers object.
    return fmt::format(R"({{"userId": {}, "type": "{}", "helps_requested": {},
        "helps_received": {}, "helpers": {}}})",
                       userId, type, requested, received, helpers);
}

// The lists as (user id, helps received) pairs.
std::vector<std::pair<int, int>> Entries(const Json& list) {
    std::vector<std::pair<int, int>> out;
    // The pairs keep the order of the list, so comparing the result with an expected vector also
    // checks where a replaced or added entry ends up.
    for (const Json& entry : list.Elements())
        out.emplace_back(GetField<std::int32_t>(entry, "userId"),
                         GetField<std::int32_t>(entry, "helps_received"));
    return out;
}

// Fixture for the social pushes. The tests share one pattern: Push changes the model at once, so
// the model is checked directly after it, while toasts, buttons and listeners are checked after
// Step or Drain has run the queued work. Tests that call FillQueue first check what survives when
// the queue refuses that work.
class SocialPushes : public PushTest {
protected:
    engine::GameObject& HelpAll() { return *hub->uiComponents->helpAllButton; }
};

TEST_F(SocialPushes, HelpRequestsReplaceTheEarlierEntryOfTheMemberAndTimer) {
    using List = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::string message;
        List alliance;  // another member 7 asked for help with "upgrade" and got 1 before
        List own;       // the player (1) asked for "research" and got 0 before
    };
    // An entry is matched by user id and timer type together: "upgrade" from member 7 replaces the
    // held (7, 1) with (7, 2), while "train" from the same member is appended beside it. A request
    // with 3 of 3 helps removes the entry, and so does one whose helpers contain the player's id.
    // The helper "12" guards against a match on part of the key, since it begins with the player's
    // "1".
    const Case cases[] = {
        {"another member's request complete", Request(7, 3, 3), {}, {{1, 0}}},
        {"another member's request replaced", Request(7, 3, 2), {{7, 2}}, {{1, 0}}},
        {"the player helped already", Request(7, 3, 2, R"({"1": true})"), {}, {{1, 0}}},
        {"someone else helped", Request(7, 3, 2, R"({"12": true})"), {{7, 2}}, {{1, 0}}},
        {"another timer of that member",
         Request(7, 3, 0, "{}", "train"),
         {{7, 1}, {7, 0}},
         {{1, 0}}},
        {"a new member", Request(8, 2, 0), {{7, 1}, {8, 0}}, {{1, 0}}},
        {"the player's own request replaced",
         Request(1, 3, 2, "{}", "research"),
         {{7, 1}},
         {{1, 2}}},
        {"the player's own request complete", Request(1, 3, 3, "{}", "research"), {{7, 1}}, {}},
    };
    // The player's id decides which list a request belongs to: userId 1 goes to the player's own
    // requests, another id to the alliance's list.
    GiveUser(1);
    Game& game = Game::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are put back for each case, because every push edits one of them and the
        // expected values assume exactly one entry in each.
        game.setHelpsRequested(
            ParseJson(R"([{"userId": 7, "type": "upgrade", "helps_received": 1}])"));
        game.UserHelpRequests =
            ParseJson(R"([{"userId": 1, "type": "research", "helps_received": 0}])");
        Push("onHelpRequest", c.message);
        // Compared before Drain, so the lists have to change inside the push and not in a later
        // task.
        EXPECT_EQ(Entries(game.getHelpRequests()), c.alliance);
        EXPECT_EQ(Entries(game.UserHelpRequests), c.own);
        // Runs the work this push queued, so that none of it is left over for the next case.
        Drain();
    }
}

TEST_F(SocialPushes, TheHelpAllButtonFollowsTheAllianceList) {
    GiveUser(1);
    int views = 0;
    GameManager::UpdateHelpRequestsView.Add(Delegate<>::From([&] { ++views; }));
    // The button has to start hidden, otherwise the later check that it is shown would prove
    // nothing.
    ASSERT_FALSE(HelpAll().activeSelf());

    // A new request of another member: shown by the frame step of that frame.
    Push("onHelpRequest", Request(7, 3, 1));
    Step();
    EXPECT_TRUE(HelpAll().activeSelf());
    // The hub's flag has to be down again once the step has shown the button.
    EXPECT_FALSE(hub->onHelpRequest);
    EXPECT_EQ(views, 0);
    Step();
    EXPECT_EQ(views, 1);  // one frame after the task

    // The last one completed: hidden in that task, the view follows a frame later.
    Push("onHelpRequest", Request(7, 3, 3));
    Step();
    EXPECT_FALSE(HelpAll().activeSelf());
    EXPECT_EQ(views, 1);
    Step();
    EXPECT_EQ(views, 2);

    // Added and completed before the frame: the button stays hidden.
    Push("onHelpRequest", Request(8, 3, 1));
    Push("onHelpRequest", Request(8, 3, 3));
    Drain();
    EXPECT_FALSE(HelpAll().activeSelf());

    // "helpers" of another kind: dropped.
    Push("onHelpRequest", R"({"userId": 9, "helps_requested": 2, "helpers": [1]})");
    // The list is empty because the requests of members 7 and 8 were both completed above. Member
    // 9 would appear here if the push were applied in part before its "helpers" were refused.
    EXPECT_TRUE(Game::Instance().getHelpRequests().Empty());
    EXPECT_EQ(log.Count(R"(Push onHelpRequest dropped: "helpers" is an array)"), 1u);
}

TEST_F(SocialPushes, HelpReceivedToastShowsTheHelpersNameAsWritten) {
    Push("onHelpReceived", R"({"timerType": "research", "helperName": "[ff0000]Bob {Timer}"})");
    // The push alone shows nothing; the toast comes with the frame step.
    EXPECT_TRUE(toasts.empty());
    Step();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::HelpReceived());
    // The name's opening bracket is written as "[[]", so the label shows "[ff0000]" as text
    // instead of taking it for a colour tag. The "{Timer}" inside the name stays as it is,
    // although the timer type "research" is filled into the same sentence.
    EXPECT_EQ(toasts[0].text, "[[]ff0000]Bob {Timer} helped you with research.");
    EXPECT_EQ(toasts[0].icon, "help_notification_icon");
}

TEST_F(SocialPushes, AlliancePointsAndTheGiftLevel) {
    Game& game = Game::Instance();
    Push("onRefreshAlliancePoints", R"({"total": 500, "pointsFromHelping": 40})");
    EXPECT_EQ(game.AlliancePoints, 500);
    EXPECT_EQ(game.HelpAlliancePoints, 40);
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);  // nobody listens: no task

    int raised = 0;
    GameManager::UpdateAlliancePoints.Add(Delegate<>::From([&] { ++raised; }));
    // This message leaves out "pointsFromHelping", and the held 40 becomes 0: a missing field is
    // reset, not kept from the push before.
    Push("onRefreshAlliancePoints", R"({"total": 510})");
    EXPECT_EQ(game.HelpAlliancePoints, 0);
    Step();
    EXPECT_EQ(raised, 1);

    int levels = 0;
    GameManager::UpdateAllianceGiftLevel.Add(Delegate<>::From([&] { ++levels; }));
    // The three values are in the model right after the push; the listener hears of them one step
    // later.
    Push("onRefreshAllianceGiftLevel", R"({"level": 3, "points": 120, "pointsRequired": 400})");
    EXPECT_EQ(game.AllianceGiftLevel, 3u);
    EXPECT_EQ(game.AllianceGiftPointsCurrent, 120u);
    EXPECT_EQ(game.AllianceGiftPointsRequired, 400u);
    Step();
    EXPECT_EQ(levels, 1);
}

TEST_F(SocialPushes, MailReportsAndUnreadCounters) {
    struct Case {
        const char* route;
        const char* message;
        int conversations, reports, system;  // after; 2, 3 and 4 before
        // How often "mailSound" is played. A refresh of the counters is silent, and so is a
        // dropped message.
        int sounds;
    };
    // A message raises the conversation count just when its sender has an id other than the
    // player's: id 42 takes 2 to 3, while id 1, an empty sender or no sender leaves 2 but still
    // plays the sound. An id that is an object drops the push. A counter refresh replaces all
    // three values, so a message with "unreadReports" alone sets the other two to 0.
    const Case cases[] = {
        {"onNewMessage", R"({"sender": {"id": 42}})", 3, 3, 4, 1},
        {"onNewMessage", R"({"sender": {"id": 1}})", 2, 3, 4, 1},  // the player's own
        {"onNewMessage", R"({"sender": {}})", 2, 3, 4, 1},
        {"onNewMessage", R"({})", 2, 3, 4, 1},
        {"onNewMessage", R"({"sender": {"id": {}}})", 2, 3, 4, 0},  // dropped
        {"onNewReport", R"({})", 2, 4, 4, 1},
        {"onRefreshUnreadMessages", R"({"unreadConversations": 5, "unreadReports": 6,
            "systemMessages": 7})",
         5, 6, 7, 0},
        {"onRefreshUnreadMessages", R"({"unreadReports": 1})", 0, 1, 0, 0},
    };
    GiveUser(1);
    std::vector<int> sums;
    // The listener receives the sum of the three counters, not the single values.
    GameManager::UpdateUnreadMessages.Add(
        Delegate<int>::From([&](int sum) { sums.push_back(sum); }));
    Game& game = Game::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.message);
        // Three different starting values, so a push that touched the wrong counter would show.
        // With sender 42 they become 3, 3 and 4, and the listener gets 10.
        game.UnreadConversations = 2;
        game.UnreadReports = 3;
        game.UnreadSystemMessages = 4;
        // Sounds and sums pile up across pushes, so both are emptied before the one push under
        // test.
        engine::Audio::ClearPlayed();
        sums.clear();
        Push(c.route, c.message);
        EXPECT_EQ(game.UnreadConversations, c.conversations);
        EXPECT_EQ(game.UnreadReports, c.reports);
        EXPECT_EQ(game.UnreadSystemMessages, c.system);
        Drain();
        EXPECT_EQ(engine::Audio::CountPlayed("mailSound"), c.sounds);
        // Zero sounds alone does not mean dropped, since the refresh rows are silent too; the
        // route tells the two apart. Apart from a dropped push, every row raises exactly one sum,
        // even when no counter moved (2 + 3 + 4 = 9).
        const bool dropped = c.sounds == 0 && std::string(c.route) == "onNewMessage";
        EXPECT_EQ(sums, dropped ? std::vector<int>{}
                                : std::vector<int>{c.conversations + c.reports + c.system});
    }
}

// The server's counts may be anything: the sum and a new message or report stop at the 32-bit
// edge rather than wrap.
TEST_F(SocialPushes, UnreadCountersAtTheEdgeNeverWrap) {
    GiveUser(1);
    std::vector<int> sums;
    GameManager::UpdateUnreadMessages.Add(
        Delegate<int>::From([&](int sum) { sums.push_back(sum); }));
    Game& game = Game::Instance();
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    // Two counters at 2147483647 plus 1 exceed the 32-bit range, so the expected sum is the
    // maximum itself.
    Push("onRefreshUnreadMessages", R"({"unreadConversations": 2147483647,
        "unreadReports": 2147483647, "systemMessages": 1})");
    Drain();
    EXPECT_EQ(sums, std::vector<int>{kMax});
    // Reports and conversations already stand at the maximum, so adding one more to each has to
    // leave them there.
    Push("onNewReport", "{}");
    Push("onNewMessage", R"({"sender": {"id": 42}})");
    Drain();
    EXPECT_EQ(game.UnreadReports, kMax);
    EXPECT_EQ(game.UnreadConversations, kMax);
    // The same at the lower edge: twice -2147483648 minus 1 has to stop at -2147483648.
    Push("onRefreshUnreadMessages", R"({"unreadConversations": -2147483648,
        "unreadReports": -2147483648, "systemMessages": -1})");
    Drain();
    // Only the last sum is compared, because the report and the message before it added sums of
    // their own.
    EXPECT_EQ(sums.back(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(SocialPushes, ChatMessageIsRaisedOnlyToListeners) {
    // The id travels as a string and is stored as a number, "9001" becoming 9001, and the acronym
    // "ABC" is stored in angle brackets as "<ABC>".
    const char* push = R"({"channelId": "kingdom_3", "message": {"id": "9001", "body": "hi",
        "playerName": "Ann", "playerId": 5, "playerDetails": {"allianceAcronym": "ABC"}}})";
    Push("onChatMessage", push);
    Step();  // nobody listens: nothing

    std::vector<std::shared_ptr<ChatMessage>> received;
    GameManager::UpdateChatMessage.Add(Delegate<const std::shared_ptr<ChatMessage>&>::From(
        [&](const std::shared_ptr<ChatMessage>& m) { received.push_back(m); }));
    Push("onChatMessage", push);
    Step();
    // One record, not two: the message pushed before the listener was added is not kept for it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->Id, 9001u);
    EXPECT_EQ(received[0]->Channel, "kingdom_3");
    EXPECT_EQ(received[0]->SenderAcronym, "<ABC>");

    // "x1" cannot be read as a number, so the message is dropped with a log line and the
    // listener's count stays at 1.
    Push("onChatMessage", R"({"channelId": "kingdom_3", "message": {"id": "x1", "body": "hi"}})");
    Step();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(log.Count("Chat message dropped"), 1u);
}

TEST_F(SocialPushes, AFriendsGoldGiftIsListedAndShownToPlayersWhoHaveBeenInAnAlliance) {
    // The clock is fixed because the gift's expiry is derived from it: received on January 1 at
    // 12:00, it expires 24 hours later, on January 2 at 12:00.
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T12:00:00.000Z"));
    int buttons = 0;
    int countdowns = 0;
    SocialHooks::ShowCollectGoldButton = [&] { ++buttons; };
    SocialHooks::UpdateCollectGoldTimer = [&] {
        ++countdowns;
        // The countdown reads the list of gifts, so the gift has to be in it before this hook is
        // called.
        EXPECT_FALSE(hub->fbGoldReceived.empty());
    };
    GiveUser(1, 0);  // left its alliance: it has been in one
    ASSERT_FALSE(Game::Instance().User->NeverBeenInAlliance());

    Push("onFbGoldReceived", R"({"fbSenderId": "fb-77", "fbName": "[b]Ann"})");
    ASSERT_EQ(hub->fbGoldReceived.size(), 1u);  // before any frame
    const FBGoldReceived& gift = *hub->fbGoldReceived[0];
    EXPECT_EQ(gift.SenderId(), "fb-77");
    EXPECT_FALSE(gift.IsCollected());
    EXPECT_EQ(gift.ExpireTime(), *Utils::GetDateValue("2030-01-02T12:00:00.000Z"));
    Step();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, "Gift received");
    EXPECT_EQ(toasts[0].text, "You have received a gift from [[]b]Ann!");
    EXPECT_EQ(toasts[0].icon, "gold_l");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(countdowns, 1);

    // A player who never joined one gets the gift and the toast, not the button.
    Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 1})"));
    ASSERT_TRUE(Game::Instance().User->NeverBeenInAlliance());
    // Without "fbName" the gift is still listed and its toast shown, with nothing where the name
    // would be.
    Push("onFbGoldReceived", R"({"fbSenderId": "fb-78"})");
    Step();
    EXPECT_EQ(hub->fbGoldReceived.size(), 2u);
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].text, "You have received a gift from !");
    // Still 1 from the first gift: the second one did not bring up the button.
    EXPECT_EQ(buttons, 1);
}

TEST_F(SocialPushes, AllianceGiftsAreAppendedAndRaised) {
    int raised = 0;
    GameManager::UpdateAllianceGifts.Add(Delegate<>::From([&] { ++raised; }));
    Push("onRefreshAllianceGift", R"({"id": 31, "giftType": 2, "playerName": "Ann"})");
    Push("onRefreshAllianceGift", R"({"id": 32, "giftType": 2})");
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->ID, 31u);
    EXPECT_EQ(gifts[0]->PlayerName, "Ann");
    EXPECT_EQ(gifts[1]->ID, 32u);
    Drain();
    // With room in the queue each gift raises its own event; two pushes are not merged into one.
    EXPECT_EQ(raised, 2);
    // An array in place of the message object adds no gift.
    Push("onRefreshAllianceGift", "[]");
    EXPECT_EQ(gifts.size(), 2u);
}

TEST_F(SocialPushes, EventPointsGoToTheRunningEventOfTheirScope) {
    struct Case {
        const char* name;
        const char* route;
        const char* message;
        // The events placed in the list for the case, in this order. "kvk" has both a solo and an
        // alliance part, the two longer names just the one they mention.
        std::vector<const char*> events;  // "user", "alliance", "kvk", "kvk-solo", "kvk-alliance"
        // A value is compared only when its event, or its part of the kvk event, exists in the
        // case.
        std::int64_t user, alliance, kvkSolo, kvkAlliance;  // all 5 before
        bool raised;
    };
    // The scope picks the event and the route picks the side: "kvk" on onRefreshEvent sets the
    // solo part, on onRefreshAllianceEventPoints the alliance part. Without a scope the points go
    // to the player's or the alliance's own event. They replace the held 5 and are not added to
    // it, so 1200 stays 1200. 9000000000 does not fit in 32 bits and would be cut short by a
    // narrower field.
    const Case cases[] = {
        {"solo points",
         "onRefreshEvent",
         R"({"points": 1200})",
         {"user", "alliance"},
         1200,
         5,
         5,
         5,
         true},
        {"64-bit points",
         "onRefreshEvent",
         R"({"points": 9000000000, "scope": "user"})",
         {"user"},
         9000000000,
         5,
         5,
         5,
         true},
        {"alliance points",
         "onRefreshAllianceEventPoints",
         R"({"points": 70})",
         {"user", "alliance"},
         5,
         70,
         5,
         5,
         true},
        {"kvk while only a player event runs",
         "onRefreshEvent",
         R"({"points": 40, "scope": "kvk"})",
         {"user"},
         5,
         5,
         5,
         5,
         false},
        {"kvk solo",
         "onRefreshEvent",
         R"({"points": 40, "scope": "kvk"})",
         {"user", "kvk"},
         5,
         5,
         40,
         5,
         true},
        {"kvk alliance",
         "onRefreshAllianceEventPoints",
         R"({"points": 41, "scope": "kvk"})",
         {"alliance", "kvk"},
         5,
         5,
         5,
         41,
         true},
        {"kvk without the solo part",
         "onRefreshEvent",
         R"({"points": 40, "scope": "kvk"})",
         {"kvk-alliance"},
         5,
         5,
         5,
         5,
         false},
        {"kvk without the alliance part",
         "onRefreshAllianceEventPoints",
         R"({"points": 40, "scope": "kvk"})",
         {"kvk-solo"},
         5,
         5,
         5,
         5,
         false},
        {"alliance points without an alliance event",
         "onRefreshAllianceEventPoints",
         R"({"points": 3})",
         {"user", "kvk"},
         5,
         5,
         5,
         5,
         false},
        {"no event at all", "onRefreshEvent", R"({"points": 3})", {}, 5, 5, 5, 5, false},
        {"points of another kind",
         "onRefreshEvent",
         R"({"points": [3]})",
         {"user"},
         5,
         5,
         5,
         5,
         false},
    };
    int raised = 0;
    GameManager::UpdateEventPoints.Add(Delegate<>::From([&] { ++raised; }));
    GiveUser(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& events = Game::Instance().GameEvents;
        // An event left from the case before could take the points and hide a missing match.
        events.clear();
        // The test keeps its own typed pointers, so it can read the points after the push without
        // searching or casting the list.
        std::shared_ptr<UserGameEvent> user;
        std::shared_ptr<AllianceGameEvent> alliance;
        std::shared_ptr<KvKGameEvent> kvk;
        for (std::string_view kind : c.events) {
            if (kind == "user") {
                user = std::make_shared<UserGameEvent>(ParseJson(R"({"points": 5})"));
                events.push_back(user);
            } else if (kind == "alliance") {
                alliance = std::make_shared<AllianceGameEvent>(ParseJson(R"({"points": 5})"));
                events.push_back(alliance);
            } else {
                // Each flag is worded as "not the other part alone", so plain "kvk" sets both.
                // "kvk-solo" gives solo true and team false.
                const bool solo = kind != "kvk-alliance";
                const bool team = kind != "kvk-solo";
                // Each part brings its own leading comma, so the JSON stays valid with one part or
                // both: "kvk-solo" yields {"kingdoms": [1, 2], "solo": {"points": 5}}.
                kvk = std::make_shared<KvKGameEvent>(ParseJson(fmt::format(
                    R"({{"kingdoms": [1, 2]{}{}}})", solo ? R"(, "solo": {"points": 5})" : "",
                    team ? R"(, "alliance": {"points": 5})" : "")));
                events.push_back(kvk);
            }
        }
        raised = 0;
        Push(c.route, c.message);
        if (user) EXPECT_EQ(user->Details.Points, c.user);
        if (alliance) EXPECT_EQ(alliance->Details.Points, c.alliance);
        if (kvk && kvk->SoloDetails) EXPECT_EQ(kvk->SoloDetails->Points, c.kvkSolo);
        if (kvk && kvk->AllianceDetails) EXPECT_EQ(kvk->AllianceDetails->Points, c.kvkAlliance);
        // Points that find no event must not even queue a task, so the count is 0 and not just the
        // raised event missing.
        EXPECT_EQ(GameManager::TaskQueue().Count(), c.raised ? 1u : 0u);
        Drain();
        EXPECT_EQ(raised, c.raised ? 1 : 0);
    }
}

TEST_F(SocialPushes, AnAllianceEventPushTakesThePlaceOfTheHeldOne) {
    std::vector<bool> eventsButton;
    ProfileHooks::SetEventsButtonActive = [&](bool active) { eventsButton.push_back(active); };
    auto& events = Game::Instance().GameEvents;
    const auto user = std::make_shared<UserGameEvent>(ParseJson(R"({"type": "gather"})"));
    // The player's event sits first and has to keep its place and identity while the alliance
    // event behind it is put in and replaced.
    events.push_back(user);

    Push("onRefreshAllianceEvent", R"({"type": "killTroops", "points": 10})");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], user);
    auto* first = dynamic_cast<AllianceGameEvent*>(events[1].get());
    // An assertion that ends the test, because the next line dereferences the cast's result.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Details.Points, 10);
    Step();
    EXPECT_EQ(eventsButton, std::vector<bool>{true});

    // The next one replaces it, so the points pushes reach the new event.
    Push("onRefreshAllianceEvent", R"({"type": "gather", "points": 0})");
    // Still two events: the second alliance event took the place of the first. `first` belongs to
    // the replaced event, so the code below casts events[1] afresh.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]->Type, "gather");
    Push("onRefreshAllianceEventPoints", R"({"points": 25})");
    EXPECT_EQ(dynamic_cast<AllianceGameEvent*>(events[1].get())->Details.Points, 25);
}

TEST_F(SocialPushes, AFullQueueLosesNoModelChangeAndTheLatestRefreshes) {
    GiveUser(1);
    std::vector<int> sums;
    GameManager::UpdateUnreadMessages.Add(
        Delegate<int>::From([&](int sum) { sums.push_back(sum); }));
    // Filled before the first push, so the queue has no room for the tasks of the pushes that
    // follow.
    FillQueue();
    Push("onHelpRequest", Request(7, 3, 1));
    Push("onHelpRequest", Request(8, 3, 1));
    Push("onNewMessage", R"({"sender": {"id": 42}})");
    Push("onNewReport", "{}");
    Push("onRefreshAlliancePoints", R"({"total": 9})");
    Push("onRefreshAllianceGiftLevel", R"({"level": 2})");
    Game& game = Game::Instance();
    // Gives the player's points an event to land in. Added before the alliance event's push, it
    // stays at index 0 and the alliance event follows at index 1.
    game.GameEvents.push_back(std::make_shared<UserGameEvent>(ParseJson("{}")));
    int eventPoints = 0;
    int gifts = 0;
    int goldButtons = 0;
    // The listeners are in place before their pushes, since a push that nobody listens to may
    // leave no refresh behind.
    GameManager::UpdateEventPoints.Add(Delegate<>::From([&] { ++eventPoints; }));
    GameManager::UpdateAllianceGifts.Add(Delegate<>::From([&] { ++gifts; }));
    SocialHooks::ShowCollectGoldButton = [&] { ++goldButtons; };
    Push("onRefreshEvent", R"({"points": 30})");
    // Both pushes reach the model in turn, so 31 remains, but their refused refreshes share one
    // place and the listener is called once.
    Push("onRefreshEvent", R"({"points": 31})");
    Push("onRefreshAllianceEvent", R"({"points": 2})");
    Push("onRefreshAllianceGift", R"({"id": 5})");
    Push("onFbGoldReceived", R"({"fbSenderId": "fb-1", "fbName": "Ann"})");

    EXPECT_EQ(Entries(game.getHelpRequests()), (std::vector<std::pair<int, int>>{{7, 1}, {8, 1}}));
    // Checked before any frame: the model changes do not depend on the queue taking the task.
    EXPECT_EQ(game.UnreadConversations, 1);
    EXPECT_EQ(game.UnreadReports, 1);
    EXPECT_EQ(game.AlliancePoints, 9);
    EXPECT_EQ(game.AllianceGiftLevel, 2u);
    ASSERT_EQ(game.GameEvents.size(), 2u);
    EXPECT_EQ(dynamic_cast<UserGameEvent&>(*game.GameEvents[0]).Details.Points, 31);
    EXPECT_EQ(dynamic_cast<AllianceGameEvent&>(*game.GameEvents[1]).Details.Points, 2);
    EXPECT_EQ(game.PlayerAllianceGifts.size(), 1u);
    EXPECT_EQ(hub->fbGoldReceived.size(), 1u);

    // The refused refreshes run at the frame step: the unread sum once, with both counters,
    // the help-all button for the requests added, the event points once, the gifts and the
    // collect-gold button (the toast is lost with its task).
    Step();
    EXPECT_EQ(sums, std::vector<int>{2});
    EXPECT_TRUE(HelpAll().activeSelf());
    EXPECT_EQ(eventPoints, 1);
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(goldButtons, 1);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(SocialPushes, WonderToasts) {
    GiveUser(1, 0, 0);
    Push("onWonderEnteredContestedMode", "{}");
    Push("onWonderEnteredProtectedMode", R"({"kingAllianceAcronym": "KNG", "kingName": "Arthur"})");
    Push("onRefreshTitle", R"({"ownerAllianceAcronym": "Q", "ownerName": "Gwen", "id": 2})");
    Push("onRefreshTitle", R"({"ownerName": "[b]Mordred", "id": 42})");
    Drain();
    ASSERT_EQ(toasts.size(), 4u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::NotificationWonderContestedTitle());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::NotificationWonderContestedText());
    EXPECT_EQ(toasts[1].title, ScriptLocalization::NotificationWonderProtectedTitle());
    EXPECT_EQ(toasts[1].text, "<KNG> Arthur holds the Wonder and rules the kingdom as its King.");
    // Read from the user rather than written out, so the expected sentences follow whatever
    // kingdom the fixture gives.
    const std::string kingdom = std::to_string(Game::Instance().User->DisplayKingdomId());
    EXPECT_EQ(toasts[2].title, ScriptLocalization::NotificationWonderTitleIssuedTitle());
    // Title id 2 leads to the term "TheQueen", so the toast reads "<Q> Gwen has been named The
    // Queen of kingdom" and the number.
    EXPECT_EQ(toasts[2].text, "<Q> Gwen has been named " +
                                  ScriptLocalization::Translate("TheQueen") + " of kingdom " +
                                  kingdom + ".");
    EXPECT_EQ(ScriptLocalization::Translate("TheQueen"), "The Queen");
    // A title id without a kind: the term "The42", which has no text; the name shows as written.
    EXPECT_EQ(toasts[3].text, "<> [[]b]Mordred has been named  of kingdom " + kingdom + ".");
    for (const Toast& t : toasts) EXPECT_EQ(t.icon, "reinforce_icon");
}


// A chat push of message id `id`.
std::string Chat(int id) {
    // Chat(7) carries the id "7" and the body "m7". Four closing braces in the template come out
    // as two, one for the message and one for the push.
    return fmt::format(R"({{"channelId": "kingdom_3", "message": {{"id": "{}", "body": "m{}"}}}})",
                       id, id);
}

TEST_F(SocialPushes, ChatMessagesReachTheChatWholeAndInOrderWhateverTheQueueTakes) {
    std::vector<std::uint64_t> received;
    // Every listener gets the one record of a message, kept or not.
    std::vector<std::shared_ptr<ChatMessage>> first, second;
    GameManager::UpdateChatMessage.Add(Delegate<const std::shared_ptr<ChatMessage>&>::From(
        [&](const std::shared_ptr<ChatMessage>& m) {
            received.push_back(m->Id);
            first.push_back(m);
        }));
    GameManager::UpdateChatMessage.Add(Delegate<const std::shared_ptr<ChatMessage>&>::From(
        [&](const std::shared_ptr<ChatMessage>& m) { second.push_back(m); }));
    struct Case {
        const char* name;
        // Messages are numbered from 1 through both groups, so queuedFirst plus refused is the
        // length of `expected`: 1 + 300 gives the ids 1 to 301.
        int queuedFirst;  // messages the queue takes before it is full
        int refused;
        std::vector<std::uint64_t> expected;
    };
    std::vector<std::uint64_t> all;
    for (std::uint64_t id = 1; id <= 301; ++id) all.push_back(id);
    const Case cases[] = {
        {"all refused", 0, 3, {1, 2, 3}},
        {"behind one the queue took", 1, 2, {1, 2, 3}},
        {"a burst far beyond the queue's bound", 0, 301, all},
        {"a burst behind one the queue took", 1, 300, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        log.Clear();
        // The messages the queue takes wait behind others, so the refused ones could overtake.
        for (int i = 0; i < 50; ++i) GameManager::TaskQueue().Schedule([] {});
        int id = 0;
        // These go in while the queue has room; those after FillQueue are refused and must still
        // arrive behind them.
        for (int i = 0; i < c.queuedFirst; ++i) Push("onChatMessage", Chat(++id));
        FillQueue();
        for (int i = 0; i < c.refused; ++i) Push("onChatMessage", Chat(++id));
        Drain();
        // Comparing the whole vector catches a lost, doubled or overtaken message alike.
        EXPECT_EQ(received, c.expected);
        // Shared pointers compare by address, so this holds only if both listeners were given the
        // very same records in the same order.
        EXPECT_EQ(first, second);
        first.clear();
        second.clear();
        // Even 301 refused messages must not leave a line about a dropped one.
        EXPECT_EQ(log.Count("dropped"), 0u);
    }
}

TEST_F(SocialPushes, RefusedAlliancePointAndGiftLevelRedrawsWaitInTheirSlots) {
    int points = 0;
    int levels = 0;
    GameManager::UpdateAlliancePoints.Add(Delegate<>::From([&] { ++points; }));
    GameManager::UpdateAllianceGiftLevel.Add(Delegate<>::From([&] { ++levels; }));
    // With the queue full, the redraw has to wait outside it, and one step is enough to raise it.
    FillQueue();
    Push("onRefreshAlliancePoints", R"({"total": 9})");
    Step();
    EXPECT_EQ(points, 1);
    // Removes what is left of the first filling, so the second one starts from an empty queue.
    GameManager::TaskQueue().Clear();
    FillQueue();
    Push("onRefreshAllianceGiftLevel", R"({"level": 2})");
    Step();
    EXPECT_EQ(levels, 1);
    // Still 1: the points redraw was used up by the first step and does not run again with the
    // gift level's.
    EXPECT_EQ(points, 1);
}

}  // namespace
}  // namespace zolt::test
