// The alliance help window and its rows without a server: what a row shows for each kind of
// request (and for malformed ones), the points display against its limit, the order and the
// rebuilds of the list, helping one member or all of them, and the two requests that never reach
// the server (code 0), which count nothing.
#include "alliance/UIHelpRequest.h"
#include "alliance/UIHelpRequestsView.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/support/PushFixture.h"
#include "data/BuildingsTypes.h"
#include "data/ResearchTypes.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using Kind = UIHelpRequest::HelpRequestType;

// The tests put help requests, points and perks into the Game singleton, then read back the
// widgets that show them. Some fill a single hand-built row through FillRow; the others open the
// scene's own window, which builds its rows from the requests Game holds. A later change shows up
// through a raised GameManager event or a press of a help button, and a rebuilt list is read after
// a Step. The row object's name carries the order: "1" for the player's own request, "2" for
// another's.
class HelpRequests : public PushTest {
protected:
    // User 7 is the player throughout, so an entry with userId 7 is an own request and 20 or 21
    // are other members.
    HelpRequests() { GiveUser(7); }
    ~HelpRequests() override {
        // These values are process-wide and outlive the fixture; left in place, a perk or a queued
        // event would change the result of the next test.
        Game& game = Game::Instance();
        game.AppsFlyerEvents.clear();
        game.IsDay0 = false;
        AppsFlyerManager::ThresholdValue = 0;
        game.Perks.Clear();
    }

    UIHelpRequestsView& View() { return *hub->uiScripts->uiHelpRequestView; }
    engine::GameObject& Window() { return hub->uiWindows->helpRequests->gameObject(); }
    // One frame runs after activation. Tests that read the rows step once more before they look at
    // the grid.
    void Open() {
        Window().SetActive(true);
        Step();
    }
    // The rows the grid lays out, in its order: "name|details|progress".
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (engine::GameObject* o : View().grid->GetChildList()) {
            auto* row = o->GetComponent<UIHelpRequest>();
            // An entry joins the object's name and the player label, as in "1:Me", so one
            // comparison covers both the order and the own or other marking.
            out.push_back(o->name() + ":" + row->playerNameLabel->text());
        }
        return out;
    }
    // Builds a row without the scene. Every widget is assigned before Set, which writes to the
    // labels, the bar and the button.
    UIHelpRequest& FillRow(std::string_view entry) {
        engine::GameObject& o = engine::GameObject::Create("Row");
        auto* row = o.AddComponent<UIHelpRequest>();
        for (auto* label : {&row->playerNameLabel, &row->detailsLabel, &row->progressLabel})
            *label = engine::GameObject::Create("Label", &o).AddComponent<engine::widgets::Label>();
        row->progressBar =
            engine::GameObject::Create("Bar", &o).AddComponent<engine::widgets::ProgressBar>();
        row->helpButton =
            engine::GameObject::Create("Help", &o).AddComponent<engine::widgets::Button>();
        row->Set(ParseJson(entry), nullptr);
        return *row;
    }
    // Puts the event in the queue with the day flag and the threshold set, so the missing
    // preference keys in the last test are checked with counting prepared and not merely idle.
    static void Count(AppsFlyerEvent::EventName name) {
        Game::Instance().AppsFlyerEvents.push_back(std::make_shared<AppsFlyerEvent>(name, 9, 1));
        Game::Instance().IsDay0 = true;
        AppsFlyerManager::ThresholdValue = 1000;
    }
};

TEST_F(HelpRequests, ARowShowsWhatTheHelpIsFor) {
    Game& game = Game::Instance();
    // Item 11 leads to the translation key "Equipment_helmet3", made of the type and the number of
    // its set. Item 12 has a definition too, but its set 9 has no name.
    auto helmet = std::make_shared<EquipmentItemDefinition>();
    helmet->EquipmentId = 11;
    helmet->ItemType = "helmet";
    helmet->ItemGroup = "set3";
    auto unnamed = std::make_shared<EquipmentItemDefinition>();
    unnamed->EquipmentId = 12;
    unnamed->ItemType = "helmet";
    unnamed->ItemGroup = "set9";
    game.AvailableEquipmentItems = {helmet, unnamed};
    // Fills one placeholder per call, so texts with two placeholders nest two calls.
    const auto with = [](std::string text, std::string_view key, std::string_view value) {
        return ScriptLocalization::Replace(std::move(text), key, value);
    };
    const std::string building = with(
        with(ScriptLocalization::HelpRequestBuilding(), "{Building}", BuildingsTypes::names()[1]),
        "{Level}", "19");
    // "{Equipment}" stays open here, because the cases fill it with a translated name or with
    // nothing.
    const std::string equipment =
        with(ScriptLocalization::HelpRequestEquipmentUpgrade(), "{Level}", "4");
    struct Case {
        const char* entry;
        bool secondBuilder;
        Kind kind;
        std::string details;
        std::string progress;
        float bar;
    };
    // The bar is received over requested: 3 of 12 gives 0.25. Without counts the row shows 0/5. A
    // requested count of 0 or -4 is still printed but leaves the bar at 0, so nothing is divided
    // by it. Numbers written as text are read ("22" is 22), while "many" counts as 0. An entry
    // that is not an object gives the same row as one without fields.
    const Case cases[] = {
        {R"({"userId": 20, "playerName": "Rag", "type": "upgrade", "what": 1, "level": 19,
             "helps_requested": 12, "helps_received": 3})",
         false, Kind::Building, building, "3/12", 0.25f},
        // The second builder's word only names a construction for a player with two builders.
        {R"({"userId": 20, "type": "upgrade2", "what": 1, "level": 19})", false, Kind::None, "",
         "0/5", 0},
        {R"({"userId": 20, "type": "upgrade2", "what": 1, "level": 19})", true, Kind::Building,
         building, "0/5", 0},
        {R"({"userId": 20, "type": "upgrade3", "what": 1})", true, Kind::None, "", "0/5", 0},
        {R"({"userId": "20", "type": "research", "what": "22", "level": "6",
             "helps_requested": "10", "helps_received": "10"})",
         false, Kind::Research,
         with(with(ScriptLocalization::HelpRequestResearch(), "{Research}",
                   ResearchTypes::Name(static_cast<ResearchTypes::Type>(22))),
              "{Level}", "6"),
         "10/10", 1},
        {R"({"type": "healTroops", "helps_requested": 0, "helps_received": 3})", false, Kind::Heal,
         ScriptLocalization::HelpRequestHeal(), "3/0", 0},
        {R"({"type": "upgradeEquipment", "what": 11, "level": 4})", false, Kind::Equipment,
         with(equipment, "{Equipment}", ScriptLocalization::Translate("Equipment_helmet3")),
         "0/5", 0},
        // No definition, or a set without a name: no equipment name.
        {R"({"type": "upgradeEquipment", "what": 99, "level": 4})", false, Kind::Equipment,
         with(equipment, "{Equipment}", ""), "0/5", 0},
        {R"({"type": "upgradeEquipment", "what": 12, "level": 4})", false, Kind::Equipment,
         with(equipment, "{Equipment}", ""), "0/5", 0},
        {R"({"type": "upgradeSupply", "what": 2, "level": 3})", false, Kind::Supply,
         with(with(ScriptLocalization::HelpRequestSuppliesUpgrade(), "{Supply}",
                   ScriptLocalization::Translate("SupplyItem2")),
              "{Level}", "3"),
         "0/5", 0},
        {R"({"type": "march", "what": "x", "helps_requested": -4, "helps_received": "many"})",
         false, Kind::None, "", "0/-4", 0},
        {R"([1, 2])", false, Kind::None, "", "0/5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Without this the perk of an upgrade2 case would carry over to the cases after it.
        game.Perks.Clear();
        if (c.secondBuilder) {
            const Json perks = ParseJson(R"(["secondBuilder"])");
            game.Perks.Add(&perks);
        }
        UIHelpRequest& row = FillRow(c.entry);
        EXPECT_EQ(row.type(), c.kind);
        EXPECT_EQ(row.detailsLabel->text(), c.details);
        EXPECT_EQ(row.progressLabel->text(), ScriptLocalization::HelpReceived() + " : " + c.progress);
        EXPECT_FLOAT_EQ(row.progressBar->value(), c.bar);
        // No case names user 7, and some name nobody, so every row here sorts as another member's
        // and can be helped.
        EXPECT_EQ(row.gameObject().name(), "2");
        EXPECT_TRUE(row.helpButton->isEnabled());
    }
}

TEST_F(HelpRequests, TheOwnRowCannotBeHelpedAndNamesAreShownAsWritten) {
    // The player's own entries carry the id as text.
    UIHelpRequest& own = FillRow(R"({"userId": "7", "playerName": "Me", "type": "healTroops"})");
    // The text "7" matches the numeric id 7; the own row gets the name that sorts first and a
    // disabled button.
    EXPECT_EQ(own.gameObject().name(), "1");
    EXPECT_FALSE(own.helpButton->isEnabled());
    UIHelpRequest& marked = FillRow(R"({"userId": 8, "playerName": "[ff0000]Red[-]"})");
    EXPECT_EQ(marked.gameObject().name(), "2");
    // The brackets are escaped, so a player's name cannot colour the label with its own markup.
    EXPECT_EQ(marked.playerNameLabel->text(),
              engine::widgets::EscapeSymbols("[ff0000]Red[-]"));
    // An entry without a requester never is the player's, even for player 0.
    GiveUser(0);
    // A missing userId must not be read as 0, or this row would pass for the player's own.
    EXPECT_EQ(FillRow(R"({"type": "healTroops"})").gameObject().name(), "2");
}

TEST_F(HelpRequests, ThePointsDisplayStopsAtItsLimit) {
    Open();
    UIHelpRequestsView& view = View();
    const std::string title = ScriptLocalization::DailyLoyaltyPoints() + ": ";
    struct Case {
        int points, limit;
        std::string label;
        float bar;
    };
    // The order matters, as all cases share one view. 1200 of 10000 gives 0.12. 10001 is above the
    // limit, so the label and bar keep what the case before it wrote. With limit 0, neither 0 nor
    // -5 is above it: the label is written and the bar stays at 0.
    const Case cases[] = {
        {1200, 10000, title + "1,200/10,000", 0.12f},
        {10000, 10000, title + "10,000/10,000", 1},
        {10001, 10000, title + "10,000/10,000", 1},  // left as it was
        {0, 0, title + "0/0", 0},
        {-5, 0, title + "-5/0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Game::Instance().HelpAlliancePoints = c.points;
        view.alliancePointsLimit = c.limit;
        // Setting the points alone is not what the test relies on; the event makes the open window
        // read them again.
        GameManager::UpdateAlliancePoints.Raise();
        EXPECT_EQ(view.alliancePointsLabel->text(), c.label);
        EXPECT_FLOAT_EQ(view.alliancePointsBar->value(), c.bar);
    }
}

TEST_F(HelpRequests, TheListPutsTheOwnRequestsFirstAndIsNeverDoubled) {
    Game& game = Game::Instance();
    game.setHelpsRequested(ParseJson(R"([{"userId": 20, "playerName": "A", "type": "upgrade"},
        {"userId": 21, "playerName": "B", "type": "research"}])"));
    // The own request is added last and still comes out first. A and B share the name "2" and keep
    // the order in which they were given.
    game.AddUserHelpRequest(ParseJson(R"({"userId": "7", "playerName": "Me", "type": "upgrade"})"));
    Open();
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:Me", "2:A", "2:B"}));
    EXPECT_FALSE(View().NoUsersToHelpContainer->activeSelf());

    // Two refreshes in one frame give one list.
    game.removeHelpRequest(game.getHelpRequests().Elements()[0]);
    GameManager::UpdateHelpRequestsView.Raise();
    GameManager::UpdateHelpRequestsView.Raise();
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:Me", "2:B"}));

    // Hidden, the rows go and the window no longer listens.
    Window().SetActive(false);
    Step();
    EXPECT_TRUE(View().grid->GetChildList().empty());
    // A subscription left behind would let a later event rebuild the list of a hidden window.
    EXPECT_FALSE(GameManager::UpdateHelpRequestsView.HasSubscribers());
}

TEST_F(HelpRequests, HelpingTheLastMemberEmptiesTheWindowAtOnce) {
    Game& game = Game::Instance();
    // There is no own request here, so grid positions 0 and 1 are A and B.
    game.setHelpsRequested(ParseJson(R"([{"userId": 20, "playerName": "A", "type": "upgrade"},
        {"userId": 21, "playerName": "B", "type": "upgrade"}])"));
    ProfileHooks::SetHelpAllButtonActive(true);
    Open();
    Step();
    ASSERT_EQ(Rows().size(), 2u);

    // Looks the row up anew on each call, because a click changes the grid: position 0 is A at
    // first and B after A has been helped.
    auto rowOf = [&](std::size_t i) {
        return View().grid->GetChildList().at(i)->GetComponent<UIHelpRequest>();
    };
    rowOf(0)->helpButton->Click();
    // No Step lies between the click and this check, so the row has to leave the grid within the
    // click itself.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2:B"}));
    EXPECT_EQ(game.getHelpRequests().Size(), 1u);
    // One member is still waiting, so the help-all button stays and the empty notice stays hidden.
    EXPECT_TRUE(hub->uiComponents->helpAllButton->activeSelf());
    EXPECT_FALSE(View().NoUsersToHelpContainer->activeSelf());

    rowOf(0)->helpButton->Click();
    // Before any reply or frame.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(game.getHelpRequests().Size(), 0u);
    EXPECT_FALSE(hub->uiComponents->helpAllButton->activeSelf());
    EXPECT_TRUE(View().NoUsersToHelpContainer->activeSelf());
}

TEST_F(HelpRequests, HelpingAllEmptiesTheMembersList) {
    Game& game = Game::Instance();
    game.setHelpsRequested(ParseJson(R"([{"userId": 20, "playerName": "A", "type": "upgrade"}])"));
    game.AddUserHelpRequest(ParseJson(R"({"userId": "7", "playerName": "Me", "type": "upgrade"})"));
    ProfileHooks::SetHelpAllButtonActive(true);
    Open();
    Step();
    // The requests and the help-all button go within the call, while the rows are only compared
    // after the next frame.
    View().HelpAllUsers();
    EXPECT_EQ(game.getHelpRequests().Size(), 0u);
    EXPECT_FALSE(hub->uiComponents->helpAllButton->activeSelf());
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:Me"}));
    // The notice shows although a row is left: the player's own request is not one the player can
    // help.
    EXPECT_TRUE(View().NoUsersToHelpContainer->activeSelf());
}

TEST_F(HelpRequests, RequestsThatNeverReachTheServerCountNothing) {
    Count(AppsFlyerEvent::EventName::requestHelp);
    Count(AppsFlyerEvent::EventName::helpAll);
    const auto timer = std::make_shared<UpgradeBuildingTimer>(
        ParseJson(R"({"time_left": 600, "tile_id": 3, "type_id": 6, "level": 2})"), 1);
    // The timer is registered with the game as a running one before help is asked for it.
    Game::Instance().BuildingTimers[1] = timer;
    hub->RequestHelp(timer);
    hub->HelpUsers(ParseJson(R"([{"userId": 20, "type": "upgrade"}])"));
    // Gives the code 0 answers time to arrive; checked earlier, the unchanged values would prove
    // little.
    RunFor(0.5);
    EXPECT_EQ(timer->HelpsRequested(), 0);
    EXPECT_FALSE(engine::Preferences::HasKey("requestHelp"));
    EXPECT_FALSE(engine::Preferences::HasKey("helpAll"));
    // A refused request must also release the interface, or the player would be left unable to
    // press anything.
    EXPECT_FALSE(GameManager::isUIBlocked);
    // Two requests are made above, yet this line is logged exactly once.
    EXPECT_EQ(log.Count("help request not answered; nothing changes"), 1u);
}

}  // namespace
}  // namespace zolt::test
