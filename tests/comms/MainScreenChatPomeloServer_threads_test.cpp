// The main screen and the chat strip in the game scene as the client builds it, logged in to the
// real Pomelo test server (its chat and alliance backends): the main screen over the city and the
// map alike, the strip filing every pushed message under the chat window and in the map's full
// screen, a burst of messages arriving whole and in order, the alliance room after a kick and a
// new alliance, and a second join of the room on screen.
#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/UIChat.h"
#include "comms/UIChatPreview.h"
#include "comms/support/ChatFixture.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextList.h"
#include "engine/widgets/Toggle.h"
#include "map/UIKingdomViewTopMenu.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace zolt::test {
namespace {

using engine::GameObject;
using Room = Game::Chatroom;

constexpr std::string_view kAlliance = "alliance_3107";  // the canned player's alliance
constexpr std::int32_t kOpenAlliance = 4410;             // "RED", open to joining

class MainScreenChatPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override { ResetChat(); }
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        Connect();
        if (HasFatalFailure()) return;
        // Channels of this test's own: the other suites' messages would mix in.
        ASSERT_EQ(GetField<int>(Ask("chat.testHandler.world",
                                    fmt::format(R"({{"world": "{}"}})", Unique("world"))),
                                "code"),
                  200);
        GameManager::UpdateChatMessage.Add(Delegate<const std::shared_ptr<ChatMessage>&>::From(
            [this](const std::shared_ptr<ChatMessage>& m) { pushed.push_back(m); }));
        preview = hub->uiScripts->uiChatPreview.get();
        chat = hub->uiScripts->uiChat.get();
        ASSERT_TRUE(preview && chat);
        HubHooks::ChatPreviewToAlliance();  // as the end of the login's loading does
        ASSERT_TRUE(Until([&] {
            return game.IsAllianceChatJoined && !game.AllianceChatStartedJoin &&
                   preview->activeList == preview->allianceList;
        }));
    }

    std::string Unique(std::string_view what) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return fmt::format("{} from {} {} in {}", what, info->name(),
                           static_cast<const void*>(this), ::getpid());
    }
    // Another player's message on the channel (`count` of them at once, numbered, when given),
    // waited for until the last has come.
    void PushChat(std::string_view channel, const std::string& body, int count = 0) {
        const std::string extra = count > 0 ? fmt::format(R"(, "count": {})", count) : "";
        const engine::Json reply =
            Ask("chat.testHandler.push",
                fmt::format(R"({{"channelId": "{}", "body": "{}"{}}})", channel, body, extra));
        ASSERT_EQ(GetField<int>(reply, "code"), 200) << reply.Write();
        const std::string last = count > 0 ? fmt::format("{} {}", body, count) : body;
        ASSERT_TRUE(Until([&] { return Pushed(last) != nullptr; })) << last;
        app->Step();
    }
    std::shared_ptr<ChatMessage> Pushed(std::string_view body) const {
        for (const auto& m : pushed)
            if (m->Body == body) return m;
        return nullptr;
    }
    static bool Holds(const ChatChannels::History& history, std::string_view body) {
        return std::any_of(history.begin(), history.end(),
                           [&](const auto& m) { return m && m->Body == body; });
    }
    // The shown rows of a room's table, by message id.
    std::vector<std::string> Rows(Room room) const {
        std::vector<std::string> names;
        for (GameObject* row : chat->TableOf(room)->GetChildList()) names.push_back(row->name());
        return names;
    }
    bool Shows(Room room, const std::shared_ptr<ChatMessage>& message) const {
        const std::vector<std::string> rows = Rows(room);
        return message &&
               std::find(rows.begin(), rows.end(), std::to_string(message->Id)) != rows.end();
    }
    // The chat window, opened from the strip, on the room's tab.
    void OpenChat(Room room) {
        preview->ShowChatWindow();
        engine::widgets::Toggle* tab = room == Room::Kingdom    ? chat->kingdomToggle.get()
                                       : room == Room::Alliance ? chat->allianceToggle.get()
                                                                : chat->languageToggle.get();
        tab->SetValue(true);
        ASSERT_TRUE(Until([&] {
            return UIWindow::current() == hub->uiWindows->chat.get() &&
                   game.ActiveChatroom == room && ChatChannels::Joined(game, room) &&
                   !ChatChannels::StartedJoin(game, room) && !GameManager::isUIBlocked &&
                   !Rows(room).empty();
        }));
    }
    void CloseChat() {
        chat->HidePanel();
        app->Step(2);
    }
    // Lines of the scene's widget dump (active objects only) that name `object`.
    std::size_t DumpLines(std::string_view object) const {
        engine::widgets::DumpOptions options;
        options.includeInactive = false;
        std::istringstream dump(engine::widgets::Dump(*hub->uiComponents->uiRoot, options));
        std::size_t n = 0;
        for (std::string line; std::getline(dump, line);) {
            const auto at = line.find_first_not_of(' ');
            if (at != std::string::npos && line.compare(at, object.size(), object) == 0 &&
                (line.size() == at + object.size() || line[at + object.size()] == ' '))
                ++n;
        }
        return n;
    }
    UIComponents& Components() const { return *hub->uiComponents; }
    void ExpectMainScreenShown() const {
        UIComponents& c = Components();
        ASSERT_TRUE(c.mainUi->activeInHierarchy());
        GameObject* bar = MainScene::TopBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->activeInHierarchy());
        for (const char* button : {"Store Button", "More Button"})
            EXPECT_TRUE(c.mainUi->Find(button)->activeInHierarchy()) << button;
        EXPECT_TRUE(preview->gameObject().activeInHierarchy());
        EXPECT_EQ(DumpLines("TopBar"), 1u);
    }

    std::vector<std::shared_ptr<ChatMessage>> pushed;
    UIChatPreview* preview = nullptr;
    UIChat* chat = nullptr;
};

TEST_F(MainScreenChatPomeloServer, TheMainScreenAndTheStripStayOverTheMapAndInItsFullScreen) {
    UIComponents& c = Components();
    ExpectMainScreenShown();
    c.switchViewButton->GetComponent<UISwitchViewButton>()->OpenKingdomView();
    ASSERT_TRUE(Until([&] { return !GameManager::inCityView && c.kingdomView->activeSelf(); }));
    app->Step(2);
    EXPECT_FALSE(c.cityView->activeSelf());
    ExpectMainScreenShown();
    EXPECT_FALSE(c.cityViewTopMenu->activeSelf());  // the map's top menu in its place
    EXPECT_TRUE(c.kingdomViewTopMenu->activeInHierarchy());
    // Over the map, the main screen takes the taps on its buttons.
    for (const char* button : {"Store Button", "More Button"}) {
        GameObject& o = *c.mainUi->Find(button);
        EXPECT_EQ(engine::widgets::Events::HitTest(o.transform().position()), &o) << button;
    }

    // A message shows in the strip and is filed in its room.
    const std::string shown = Unique("on the map");
    PushChat(kAlliance, shown);
    ASSERT_FALSE(preview->allianceList->paragraphs().empty());
    EXPECT_NE(preview->allianceList->paragraphs().back().find("Valkyrie"), std::string::npos);
    EXPECT_TRUE(Holds(game.AllianceChatHistory, shown));

    // The automatic full screen, 3 s after a drag of the map: the main screen fades out and goes,
    // the strip fades out of sight but goes on filing.
    UIKingdomViewTopMenu& menu = *hub->uiScripts->uiKingdomViewTopMenu;
    menu.OnStopDragKingdomScrollView();
    app->RunFor(4);
    EXPECT_FALSE(menu.IsMainUiVisible());
    EXPECT_FALSE(c.mainUi->activeSelf());
    EXPECT_TRUE(preview->isActiveAndEnabled());
    EXPECT_EQ(c.mainGameChatDisplay->GetComponent<engine::widgets::Panel>()->alpha(), 0);
    const std::string unseen = Unique("in the full screen");
    PushChat(kAlliance, unseen);
    EXPECT_TRUE(Holds(game.AllianceChatHistory, unseen));

    // Back in the city (not by the switch button, which restores first): the interface and the
    // strip come back with it.
    c.switchViewButton->GetComponent<UISwitchViewButton>()->OpenCityView();
    ASSERT_TRUE(Until([&] { return GameManager::inCityView && c.cityView->activeSelf(); }));
    app->Step(2);
    ExpectMainScreenShown();
    EXPECT_TRUE(menu.IsMainUiVisible());
    EXPECT_EQ(c.mainGameChatDisplay->GetComponent<engine::widgets::Panel>()->alpha(), 1);
    EXPECT_TRUE(c.cityViewTopMenu->activeSelf());
}

TEST_F(MainScreenChatPomeloServer, EveryMessagePushedWhileTheChatIsOpenIsThereInEachRoom) {
    OpenChat(Room::Kingdom);  // both rooms joined
    chat->allianceToggle->SetValue(true);
    ASSERT_TRUE(Until([&] {
        return game.ActiveChatroom == Room::Alliance && !GameManager::isUIBlocked &&
               !Rows(Room::Alliance).empty();
    }));
    // The strip, under the window, files what the window does not show.
    std::vector<std::shared_ptr<ChatMessage>> kingdom, alliance;
    for (int i = 0; i < 2; ++i) {
        PushChat("kingdomChannel", Unique(fmt::format("kingdom {}", i)));
        kingdom.push_back(pushed.back());
        PushChat(kAlliance, Unique(fmt::format("alliance {}", i)));
        alliance.push_back(pushed.back());
    }
    for (const auto& m : alliance) EXPECT_TRUE(Shows(Room::Alliance, m));

    chat->kingdomToggle->SetValue(true);
    ASSERT_TRUE(Until([&] {
        return game.ActiveChatroom == Room::Kingdom && !GameManager::isUIBlocked &&
               !Rows(Room::Kingdom).empty();
    }));
    for (const auto& m : kingdom) EXPECT_TRUE(Shows(Room::Kingdom, m));

    // With the kingdom room shown, alliance messages are counted on its tab and filed.
    PushChat(kAlliance, Unique("counted 1"));
    alliance.push_back(pushed.back());
    PushChat(kAlliance, Unique("counted 2"));
    alliance.push_back(pushed.back());
    EXPECT_EQ(chat->allianceTabLabel->text(), ScriptLocalization::Alliance() + " (2)");

    // Closed and opened again: every message is there.
    CloseChat();
    OpenChat(Room::Alliance);
    for (const auto& m : alliance) EXPECT_TRUE(Shows(Room::Alliance, m));
    CloseChat();
    OpenChat(Room::Kingdom);
    for (const auto& m : kingdom) EXPECT_TRUE(Shows(Room::Kingdom, m));

    // A second join of the shown room (a teleport's) replaces its rows: one row per message.
    const std::vector<std::string> before = Rows(Room::Kingdom);
    hub->JoinChannel("kingdomChannel");
    ASSERT_TRUE(game.KingdomChatStartedJoin);
    ASSERT_TRUE(Until([&] { return !game.KingdomChatStartedJoin; }));
    app->Step(2);
    EXPECT_EQ(Rows(Room::Kingdom), before);
    CloseChat();
}

TEST_F(MainScreenChatPomeloServer, ABurstOfMessagesArrivesWholeAndInOrder) {
    OpenChat(Room::Kingdom);
    const std::size_t before = pushed.size();
    const std::string burst = Unique("burst");
    engine::LogCapture log;
    PushChat("kingdomChannel", burst, 300);
    ASSERT_EQ(pushed.size() - before, 300u);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(pushed[before + static_cast<std::size_t>(i)]->Body,
                  fmt::format("{} {}", burst, i + 1));
    EXPECT_FALSE(log.Contains("dropped"));
    // The room keeps its newest, in order, up to its limit; the window its newest 30 rows.
    const ChatChannels::History& history = game.KingdomChatHistory;
    ASSERT_EQ(history.size(), 19u);
    for (std::size_t i = 0; i < history.size(); ++i)
        EXPECT_EQ(history[i]->Body, fmt::format("{} {}", burst, 282 + i));
    const std::vector<std::string> rows = Rows(Room::Kingdom);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(UIChat::kRoomRows));
    EXPECT_EQ(rows.back(), std::to_string(pushed.back()->Id));
    CloseChat();
}

TEST_F(MainScreenChatPomeloServer, AKickAndANewAllianceBringTheNewAlliancesMessagesOnly) {
    EXPECT_FALSE(game.AllianceChatHistory.empty());  // the old alliance's canned messages
    ASSERT_EQ(GetField<int>(Ask("city.allianceTestHandler.expel", "{}"), "code"), 200);
    ASSERT_TRUE(Until([&] { return game.User->AllianceId() == 0 && !GameManager::isUIBlocked; }));
    EXPECT_FALSE(game.IsAllianceChatJoined);
    EXPECT_TRUE(game.AllianceChatHistory.empty());
    // The old alliance's room was left: its messages no longer come.
    const std::string old = Unique("old alliance");
    Ask("chat.testHandler.push",
        fmt::format(R"({{"channelId": "{}", "body": "{}"}})", kAlliance, old));

    hub->JointAlliance(kOpenAlliance);
    const std::string channel = ChatChannels::Alliance(kOpenAlliance);
    ASSERT_TRUE(Until([&] {
        return game.User->AllianceId() == kOpenAlliance && game.IsAllianceChatJoined &&
               !game.AllianceChatStartedJoin && game.ActiveChannelName == channel;
    }));
    const std::string fresh = Unique("new alliance");
    PushChat(channel, fresh);
    EXPECT_TRUE(Holds(game.AllianceChatHistory, fresh));
    EXPECT_EQ(Pushed(old), nullptr);
    for (const auto& m : game.AllianceChatHistory) EXPECT_EQ(m->Channel, channel) << m->Body;
    // The strip's alliance page starts afresh too.
    for (const std::string& line : preview->allianceList->paragraphs())
        EXPECT_EQ(line.find("old alliance"), std::string::npos) << line;
    EXPECT_NE(preview->allianceList->paragraphs().back().find("new alliance"), std::string::npos);
}

}  // namespace
}  // namespace zolt::test
