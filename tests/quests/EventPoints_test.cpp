// The event's point actions and alliance member lists without a server: the action rows of the
// how-it-works window (the player event's texts, the kingdom kill event's own, the term's name
// when it has no text), and the members window from the stored members list, its names as
// written and its mail button addressed to the member.
#include "comms/UICompose.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Widgets.h"
#include "quests/EventPointsScene.h"
#include "quests/KvKGameEvent.h"
#include "quests/UIGameEventAllianceMemberDisplay.h"
#include "quests/UIGameEventAllianceMembers.h"
#include "quests/UIGameEventHowItWorks.h"
#include "quests/UIGameEventPointListing.h"
#include "quests/UserGameEvent.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// Opens the two list windows through the normal show call and turns their rows into text lines for
// comparison. The windows take their data from different places: the how-it-works window from the
// event picked beforehand, the members window from the list stored in `Game`.
class EventPoints : public PushTest {
protected:
    ~EventPoints() override {
        // The member list and the mail's addressee are shared state that outlives a test, so both
        // are cleared for the next one.
        Game::Instance().AllianceEventMembers = nullptr;
        UICompose::destinationUser = {};
    }
    template <typename Window>
    static void Show(Window* window) {
        // `UIWindow` works on the panel, so the window script is shown by way of the panel on its
        // own object. The inner `template` is needed because the type of `window` depends on the
        // parameter.
        UIWindow::Show(window->gameObject().template GetComponent<w::Panel>(), false);
    }
    // "name | action | points" of each row.
    static std::vector<std::string> Rows(const w::Grid& grid) {
        // Serves both windows: an action row leads with its object name, a member row with the
        // user id. A child with neither component adds no line.
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < grid.gameObject().childCount(); ++i) {
            const engine::GameObject& row = *grid.gameObject().GetChild(i);
            if (const auto* point = row.GetComponent<UIGameEventPointListing>())
                rows.push_back(fmt::format("{} | {} | {}", row.name(),
                                           point->pointEventTitle->text(),
                                           point->pointsNeeded->text()));
            if (const auto* member = row.GetComponent<UIGameEventAllianceMemberDisplay>())
                rows.push_back(fmt::format("{} | {} | {}", member->userId,
                                           member->memberName->text(), member->points->text()));
        }
        return rows;
    }
};

TEST_F(EventPoints, HowItWorksListsTheActionsWithTheEventsTexts) {
    const std::string gather = L::Replace(L::Translate("EventGatherFood"), "{Amount}", "1");
    // Guards the test itself: without the placeholder in the text, the replacement by 1 would
    // prove nothing.
    ASSERT_NE(L::Translate("EventGatherFood").find("{Amount}"), std::string::npos);
    std::string none;
    // The kingdom case below relies on this term having no text, so that its bare name is shown.
    ASSERT_FALSE(engine::LocalizationManager::Instance().TryGetTranslation("KvkEventGatherFood", none));
    const std::string kvkKill = L::Replace(L::Translate("KvkEventKillTier1"), "{Amount}", "1");
    // A fragment of JSON without outer braces, put into each event's object by the formatter.
    // Braces inside an inserted argument are not read as format fields.
    constexpr const char* kActions =
        R"("howToEarnPoints": {"gatherFood": 250, "killTier1": 12000, "[b]odd": 1})";
    struct Case {
        std::shared_ptr<const GameEvent> event;
        std::vector<std::string> rows;
    };
    // The term is a prefix plus the action's key: "killTier1" gives "EventKillTier1", or
    // "KvkEventKillTier1" in a kingdom kill event. The object name keeps the plain 12000 while the
    // label groups it as 12,000. A kingdom event of another type uses the ordinary prefix, and an
    // event without actions gives no rows.
    const Case cases[] = {
        {std::make_shared<UserGameEvent>(
             ParseJson(fmt::format(R"({{"type": "killTroops", {}}})", kActions))),
         {"250 points | " + gather + " | 250",
          "12000 points | " + L::Replace(L::Translate("EventKillTier1"), "{Amount}", "1") +
              " | 12,000",
          "1 points | " + w::EscapeSymbols("Event[b]odd") + " | 1"}},
        // A kingdom event of kills has texts of its own; a term without text shows its name.
        {std::make_shared<KvKGameEvent>(
             ParseJson(fmt::format(R"({{"type": "killTroops", {}}})", kActions))),
         {"250 points | KvkEventGatherFood | 250", "12000 points | " + kvkKill + " | 12,000",
          "1 points | " + w::EscapeSymbols("KvkEvent[b]odd") + " | 1"}},
        {std::make_shared<KvKGameEvent>(
             ParseJson(R"({"type": "gatherResources", "howToEarnPoints": {"gatherFood": 250}})")),
         {"250 points | " + gather + " | 250"}},
        {std::make_shared<UserGameEvent>(ParseJson(R"({"type": "killTroops"})")), {}},
    };
    UIGameEventHowItWorks* window = EventPointsScene::HowItWorksWindow(*hub);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event->Type + " " + std::to_string(c.event->Requirements.size()));
        window->PickEvent(c.event);
        window->PickEvent(nullptr);  // keeps the event
        Show(window);
        Step();
        EXPECT_EQ(Rows(*window->table), c.rows);
        // Hiding must empty the table, or the next case would find these rows in front of its own.
        UIWindow::Hide(window->gameObject().GetComponent<w::Panel>());
        Step();
        EXPECT_EQ(window->table->gameObject().childCount(), 0u);
    }
}

TEST_F(EventPoints, APointRowUpperCasesItsCaptionOnce) {
    engine::GameObject& grid = engine::GameObject::Create("Grid", &hub->gameObject());
    auto& row = *EventPointsScene::PointRow(grid)->GetComponent<UIGameEventPointListing>();
    // Set before the first frame, because the row changes the caption once it starts running.
    row.pointsText->SetText("points");
    Step(2);
    EXPECT_EQ(row.pointsText->text(), StartSceneManager::ToUpper("points"));
    // Also compared with the plain word, so the check does not rest on the helper alone.
    EXPECT_EQ(row.pointsText->text(), "POINTS");
}

TEST_F(EventPoints, TheMembersWindowShowsTheStoredListAndMailsAMember) {
    UIGameEventAllianceMembers* window = EventPointsScene::AllianceMembersWindow(*hub);
    ASSERT_NE(window, nullptr);
    // No members reply yet: nothing to list.
    Show(window);
    Step();
    // With a null list the window still opens and simply stays empty.
    EXPECT_TRUE(Rows(*window->grid).empty());
    UIWindow::Hide(window->gameObject().GetComponent<w::Panel>());
    Step();

    // 3,000,000,000 does not fit in a signed 32-bit number, whose limit is 2,147,483,647. The
    // other entries lack points, lack id and name, or are no object at all.
    Game::Instance().AllianceEventMembers = SharedJson(R"([
        {"id": 17, "name": "[ff0000]Red", "points": 3000000000},
        {"id": 18, "name": "Blue"}, {"points": 5}, 7])");
    Show(window);
    Step(2);
    // Each entry gets a row, even the bare 7. A member without points shows 0, one without id or
    // name shows 0 and a blank, and the entry that is no object has its points label blank too.
    EXPECT_EQ(Rows(*window->grid), (std::vector<std::string>{
                                       "17 | " + w::EscapeSymbols("[ff0000]Red") + " | 3,000,000,000",
                                       "18 | Blue | 0", "0 |  | 5", "0 |  | "}));
    auto* red = window->grid->gameObject().GetChild(0)->GetComponent<UIGameEventAllianceMemberDisplay>();
    red->mailButton->onClick.Invoke();
    Step(2);
    EXPECT_EQ(UICompose::destinationUser.ownerId, 17);
    // The mail is addressed with the name as the server sent it; escaping belongs to the label,
    // and an escaped name would be a different one.
    EXPECT_EQ(UICompose::destinationUser.playerName, "[ff0000]Red");
}

}  // namespace
}  // namespace zolt::test
