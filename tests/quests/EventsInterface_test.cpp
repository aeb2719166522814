// The main screen's event pieces in the game scene: the events and jump-to-kingdom-event
// buttons, the seasonal badge of player events, and the quests button's tick that the VIP level
// switches on.
#include "core/VIPState.h"
#include "core/VipLevel.h"
#include "data/Utils.h"
#include "engine/widgets/Sprite.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/QuestHooks.h"
#include "quests/UIEventBadge.h"
#include "quests/UserGameEvent.h"
#include "quests/support/QuestFixture.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

using std::chrono::hours;

// The tests write to the Game singleton's event list and VIP state and then read the main screen's
// objects, so each one has to set up that shared state before it calls an update.
class EventsInterface : public QuestTest {
protected:
    // The VIP level table is static and outlives the fixture. Without this, rows filled in by one
    // test would still be there for the next.
    ~EventsInterface() override { Game::VIPLevels.clear(); }

    UIComponents& Main() { return *hub->uiComponents; }

    // fromNow is the time left until the event ends, so a negative value gives a finished event.
    // It counts from Utils::UtcNow(), which leaves out the offset given to SetTimeOffset; the
    // server clock case below relies on that difference.
    template <typename Event>
    static void AddEvent(SpecialEventType season, TimeSpan fromNow) {
        auto event = std::make_shared<Event>(ParseJson(R"({"kingdoms": [1, 2]})"));
        // The JSON holds nothing but the kingdoms, so the season and the end are written straight
        // into the fields.
        event->SpecialEventType = season;
        event->FinishDate = Utils::UtcNow() + fromNow;
        Game::Instance().GameEvents.push_back(std::move(event));
    }
};

// Events pile up through the test: none, then an alliance event, then a kingdom event beside it.
// The alliance event lights the events button alone; the jump button waits for the kingdom event.
TEST_F(EventsInterface, TheButtonsFollowTheEventsHeld) {
    GameManager::UpdateEventsInterface();
    EXPECT_FALSE(Main().eventsButton->activeSelf());
    EXPECT_FALSE(Main().jumpToKvKButton->activeSelf());
    AddEvent<AllianceGameEvent>(SpecialEventType::None, hours(1));
    GameManager::UpdateEventsInterface();
    EXPECT_TRUE(Main().eventsButton->activeSelf());
    EXPECT_FALSE(Main().jumpToKvKButton->activeSelf());
    AddEvent<KvKGameEvent>(SpecialEventType::None, hours(1));
    GameManager::UpdateEventsInterface();
    EXPECT_TRUE(Main().eventsButton->activeSelf());
    EXPECT_TRUE(Main().jumpToKvKButton->activeSelf());
}

TEST_F(EventsInterface, TheBadgeShowsTheSeasonOfARunningPlayerEvent) {
    auto* badge = Main().eventsButton->GetComponent<UIEventBadge>();
    ASSERT_NE(badge, nullptr);
    engine::widgets::Sprite& sprite = *badge->eventBadge;
    // Before each look the sprite is named "old" and its visibility is set to shownBefore, so a
    // row can tell hidden, renamed and left alone apart. A running Christmas event goes from shown
    // to hidden, while a finished Halloween event leaves both the visibility and "old" as they
    // were.
    struct Case {
        const char* what;
        void (*events)();
        bool shownBefore;
        bool shown;
        std::string sprite;  // after
    };
    const Case cases[] = {
        {"no event", [] {}, true, false, "old"},
        {"a running Christmas event", [] {
             AddEvent<UserGameEvent>(SpecialEventType::Christmas, hours(1));
         }, true, false, "old"},
        {"a Halloween event that has finished", [] {
             AddEvent<UserGameEvent>(SpecialEventType::Halloween, -hours(1));
         }, true, true, "old"},
        {"a running Halloween event", [] {
             AddEvent<UserGameEvent>(SpecialEventType::Halloween, hours(1));
         }, false, true, "special_event_badge_halloween"},
        {"a running event without a season", [] {
             AddEvent<UserGameEvent>(SpecialEventType::None, hours(1));
         }, false, false, "old"},
        {"the alliance's Halloween event", [] {
             AddEvent<AllianceGameEvent>(SpecialEventType::Halloween, hours(1));
         }, false, false, "old"},
        {"a finished Christmas event before a running Halloween one", [] {
             // The finished event comes first in the list, so the badge has to pass over it and go
             // on to the second.
             AddEvent<UserGameEvent>(SpecialEventType::Christmas, -hours(2));
             AddEvent<UserGameEvent>(SpecialEventType::Halloween, hours(2));
         }, false, true, "special_event_badge_halloween"},
        // The server's clock is two hours ahead: the event has finished there.
        {"an event finished on the server's clock", [] {
             // The event ends one hour after UtcNow, and the server's clock is two hours ahead, so
             // by that clock it ended an hour ago.
             Game::Instance().SetTimeOffset(hours(2));
             AddEvent<UserGameEvent>(SpecialEventType::Halloween, hours(1));
         }, false, false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one singleton. Events kept from an earlier row could decide the badge of
        // the next.
        Game::Instance().GameEvents.clear();
        Game::Instance().SetTimeOffset(TimeSpan::zero());
        c.events();
        sprite.SetSpriteName("old");
        sprite.gameObject().SetActive(c.shownBefore);
        // Switching off first makes the next call a real change from inactive to active, whatever
        // state the last row left.
        Main().eventsButton->SetActive(false);
        Main().eventsButton->SetActive(true);  // the badge looks each time it is enabled
        EXPECT_EQ(sprite.gameObject().activeSelf(), c.shown);
        EXPECT_EQ(sprite.spriteName(), c.sprite);
    }
}

TEST_F(EventsInterface, TheVipLevelSwitchesTheQuestsTickOnButNeverOff) {
    int badgeRedraws = 0;
    // Replaces the indicator's update with a counter, so the loop can see how often the interface
    // update asks for it.
    QuestHooks::UpdateVipScreenIndicator = [&] { ++badgeRedraws; };
    engine::GameObject& tick = engine::GameObject::Create("Tick");
    Main().questsButtonTick = &tick;
    VipLevel completes;
    completes.AutoCompleteVipQuests = true;
    VipLevel dailies;
    dailies.AutoCompleteDailyQuests = true;
    // Level 0 completes nothing, level 1 only daily quests and level 2 only VIP quests. Level 3
    // has no row.
    Game::VIPLevels = {{0, VipLevel()}, {1, dailies}, {2, completes}};
    Game& game = Game::Instance();
    game.VipState = std::make_shared<VIPState>();
    // One available quest in the VIP list gives level 2 something to complete.
    hub->vipQuests.push_back(QuestOf<AllianceQuest>(R"({"status": "available"})"));

    struct Case {
        std::uint32_t level;
        bool active;
        bool tickBefore;
        bool tick;
    };
    // The second and third rows differ only in tickBefore, and the tick ends as it began: an
    // inactive VIP state neither lights it nor puts it out.
    const Case cases[] = {
        {2, true, false, true},
        {2, false, true, true},   // turning inactive leaves it on
        {2, false, false, false},
        {1, true, false, false},  // dailies complete, but there is no daily quest
        {3, true, false, false},  // one above the table's highest row
        {0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " active " << c.active);
        game.VipState->Level = c.level;
        game.VipState->IsActive = c.active;
        tick.SetActive(c.tickBefore);
        // The counter runs on across the rows, so each is judged by the difference: one redraw per
        // call, even when the tick does not change.
        const int before = badgeRedraws;
        GameManager::UpdateVIPInterface();
        EXPECT_EQ(tick.activeSelf(), c.tick);
        EXPECT_EQ(badgeRedraws, before + 1);
    }
    // No VIP state yet: nothing at all.
    game.VipState = nullptr;
    GameManager::UpdateVIPInterface();
    // The six rows made six redraws, so a count still at 6 shows that the call without a state
    // asked for none.
    EXPECT_EQ(badgeRedraws, 6);
}

}  // namespace
}  // namespace zolt::test
