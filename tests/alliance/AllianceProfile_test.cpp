// The alliance profile, its management window and the open/closed switch on the built game
// scene, without a server (requests end with code 0): the display for members of each rank, the
// placeholder and the answer without an alliance, the rally entries, the gift level and badge,
// where each entry leads, and what the switch sends.
#include "alliance/Alliance.h"
#include "alliance/AllianceGift.h"
#include "alliance/AllianceHooks.h"
#include "alliance/UIAllianceGifts.h"
#include "alliance/UIAllianceManagement.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UIManageAllianceWindow.h"
#include "alliance/UIMemberManager.h"
#include "city/BuildingFactory.h"
#include "comms/UICompose.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "marches/Rally.h"
#include "marches/UIHallOfWarWindow.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIToggleButtons.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// The names carry bracket pairs on purpose, so the display tests can see them escaped, and the
// power has seven digits so that its thousands separators show. The id is the one `Viewer` gives
// the player, which makes this the player's own alliance.
constexpr const char* kAlliance =
    R"({"id": 3107, "acronym": "W[b]F", "name": "Wolves [i]", "members_count": 17,
        "members_power": 9876543, "leader_name": "Lead[u]", "leader_id": 5, "status": "open",
        "countryCode": "DE"})";

class AllianceProfileTest : public PushTest {
protected:
    // Time is pinned before anything is built from dates: the rallies of `PutRally` start five
    // minutes after this moment and the gifts expire a month after it. `BlockUI` is replaced by a
    // counter, so a test can tell how many blocking requests were begun without a server to
    // receive them.
    AllianceProfileTest() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        Viewer(3);
        HubHooks::BlockUI = [this] { ++blocks; };
    }
    // The shown alliance, the hooks and the open windows are static and would outlive the fixture.
    // One hook is set to a lambda that refers to a test's local vector, so it must be dropped
    // before another test could reach it.
    ~AllianceProfileTest() override {
        UIAllianceProfile::selectedAlliance = nullptr;
        AllianceHooks::Reset();
        UIWindow::CloseAll();
    }

    // Swaps in a whole new `User` whose rank alone varies; the doubled braces are literal ones for
    // `fmt`. Call it before showing the profile, because the rank's rules are applied as soon as
    // the window is drawn, even before the alliance arrives.
    static void Viewer(int rank) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "allianceId": 3107, "allianceRank": {}}})", rank)));
    }
    UIAllianceProfile& Profile() {
        return *hub->uiWindows->allianceProfile->gameObject().GetComponent<UIAllianceProfile>();
    }
    // Finds an entry by its object name, which may differ from its label: "Mail All" is labelled
    // with `L::MailMenu()`. The name must exist under the table, since the result is dereferenced
    // right after the expectation. Inactive entries are found too, which the tests for hidden ones
    // rely on.
    engine::GameObject& Entry(std::string_view name) {
        engine::GameObject* entry = Profile().menuTable->gameObject().Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }
    void ClickEntry(std::string_view name) {
        Entry(name).GetComponent<w::Button>()->Click();
        Step(2);
    }
    // The profile over the city view, answered with the alliance.
    void Open(const char* alliance = kAlliance) {
        // The window has to be shown before the event is raised, because a hidden profile does not
        // follow `UpdateAlliance`. Each call therefore draws twice, first the blank placeholder
        // and then the given alliance. `shown` lives only until this method returns.
        UIWindow::Show(hub->uiWindows->allianceProfile.get(), true);
        Step(2);
        const Alliance shown(ParseJson(alliance));
        GameManager::UpdateAlliance.Raise(&shown);
        Step();
    }
    // Registers one level 1 building in both places the game looks: the tile array, by index, and
    // the game's own building list. `tile` must be a valid index of `buildingTiles`, and it is the
    // number expected later in `activeTileId`.
    static void Place(int tile, int type) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(1);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
        Game::Instance().AddBuilding(building);
    }
    // Stores the rally under the id read back from its JSON, so using an id again replaces the
    // earlier rally in that map. No event is raised here: a profile already on screen learns of
    // the rally only when the caller raises `UpdateRally`.
    static void PutRally(bool offensive, int id) {
        auto rally = std::make_shared<Rally>(ParseJson(fmt::format(
            R"({{"id": {}, "owner": {{"id": 9, "name": "R"}}, "startAt": "2030-01-01T00:05:00.000Z"}})",
            id)));
        (offensive ? Game::Instance().Rallies : Game::Instance().DefensiveRallies)[rally->ID] =
            rally;
    }
    // Joins the active entries with spaces, in the order asked for rather than the order of the
    // menu. With "Rally" and "Defense Rallies" active and "War Rallies" not, the result is "Rally
    // Defense Rallies"; with none active it is empty.
    std::string Shown(std::initializer_list<const char*> names) {
        std::string out;
        for (const char* name : names)
            if (Entry(name).activeSelf()) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }

    // Calls of `BlockUI` so far, which the switch test reads as the number of requests begun. It
    // is set back to zero for each pass there.
    int blocks = 0;
};

TEST_F(AllianceProfileTest, EachRankSeesItsControls) {
    struct Case {
        int rank;
        bool management, flag;
    } cases[] = {{1, false, false}, {3, false, false}, {4, true, false}, {5, true, true}};
    // The cases sit on both sides of the limits: management appears from rank 4, the flag button
    // works at rank 5 only. Since `Open` draws the profile twice, a count of exactly one handler
    // also shows that drawing again does not add a second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Viewer(c.rank);
        Open();
        EXPECT_EQ(Entry("Management").activeSelf(), c.management);
        EXPECT_EQ(Profile().flagButton->isEnabled(), c.flag);
        EXPECT_EQ(Profile().flagButton->onClick.size(), c.flag ? 1u : 0u);
        UIWindow::GoBack();
        Step(2);
    }
    // The menu a leader sees in a city with a hall of war and no rally yet.
    Game::Instance().hasHallOfWarBuilding = true;
    // The viewer is still the rank 5 one from the last case, so the management entry is present in
    // the dump. The whole tree is compared, so a new, renamed or moved entry has to be entered
    // here as well, and the labels passed to `fmt` must keep the order of the menu.
    Open();
    EXPECT_EQ(w::Dump(Profile().menuTable->gameObject()),
              fmt::format(R"(Entries [table]
  Members [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
  Member Stats [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
  Reinforcements [sprite "menu_entry"] [collider] [button]
    Label [label "Reinforcements"]
  Rally [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
  War Rallies (inactive) [sprite "menu_entry"] [collider] [button]
    Label [label "War Rallies"]
  Defense Rallies (inactive) [sprite "menu_entry"] [collider] [button]
    Label [label "Defense Rallies"]
  Trade [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
  Mail All [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
  Gifts [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
    Badge (inactive) [sprite "notification_badge"]
      Count [label ""]
  Store [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
  Help [sprite "menu_entry"] [collider] [button]
    Label [label "Help"]
  Management [sprite "menu_entry"] [collider] [button]
    Label [label "{}"]
)",
                          L::Members(), L::MembersStats(), L::Rally(), L::Trade(), L::MailMenu(),
                          L::Gifts(), L::Store(), L::Manage()));
    UIWindow::GoBack();
    Step(2);
    // The texts, the names escaped; the shared alliance is the one shown.
    EXPECT_EQ(Profile().titleLabel->text(), "<W[[]b]F>Wolves [[]i]");
    EXPECT_EQ(Profile().leaderLabel->text(), "Lead[[]u]");
    EXPECT_EQ(Profile().membersLabel->text(), "17");
    EXPECT_EQ(Profile().powerLabel->text(), "9,876,543");
    EXPECT_EQ(Profile().flagSprite->spriteName(), "DE");
    ASSERT_TRUE(UIAllianceProfile::selectedAlliance);
    EXPECT_EQ(UIAllianceProfile::selectedAlliance->ID, 3107);

    // The leader's flag button marks the choice as the alliance's and shows it.
    std::vector<bool> selector;
    // The hook and the flag window must both be in place before the button is clicked. The hook
    // records the argument, `true` meaning the choice is for the alliance, and the window then has
    // to be the latest entry in the modal history.
    AllianceHooks::SetAllianceCountryFlagSelector = [&](bool alliance) {
        selector.push_back(alliance);
    };
    w::Panel* flags = MainScene::AddWindow(*hub, "ChangeCountryFlag");
    hub->uiComponentsSpecific->changeCountryFlag = flags;
    Open();
    Profile().flagButton->Click();
    Step(2);
    EXPECT_EQ(selector, std::vector<bool>{true});
    EXPECT_TRUE(flags->gameObject().activeSelf());
    EXPECT_EQ(UIModal::modalHistory().back(), &flags->gameObject());
}

TEST_F(AllianceProfileTest, ThePlaceholderThenTheAnswer) {
    Viewer(5);
    UIWindow::Show(hub->uiWindows->allianceProfile.get(), true);
    Step(2);
    // Until the fetch answers: the blank alliance, with the rank's rules already applied.
    ASSERT_TRUE(UIAllianceProfile::selectedAlliance);
    // Id 0 is how the blank alliance is told from a fetched one. Its empty acronym and name leave
    // only the angle brackets of the title.
    EXPECT_EQ(UIAllianceProfile::selectedAlliance->ID, 0);
    EXPECT_EQ(Profile().titleLabel->text(), "<>");
    EXPECT_EQ(Profile().membersLabel->text(), "0");
    EXPECT_TRUE(Entry("Management").activeSelf());
    // Showing the profile asks for the alliance exactly once. With no server the request is logged
    // as not sent and brings no answer, so the test raises the answers itself.
    EXPECT_EQ(log.Count("Request to city.cityHandler.getAlliance not sent"), 1u);
    // A second alliance (after a transfer) redraws.
    const Alliance first(ParseJson(kAlliance));
    GameManager::UpdateAlliance.Raise(&first);
    const Alliance second(ParseJson(R"({"id": 3107, "acronym": "WLF", "name": "Wolves"})"));
    GameManager::UpdateAlliance.Raise(&second);
    EXPECT_EQ(Profile().titleLabel->text(), "<WLF>Wolves");
    // No alliance any more: back to the base window, the profile closed.
    GameManager::UpdateAlliance.Raise(nullptr);
    // The null answer has to do more than an ordinary close: the window stack returns to the city
    // view and the selected alliance is cleared.
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->cityView.get());
    EXPECT_FALSE(hub->uiWindows->allianceProfile->gameObject().activeSelf());
    EXPECT_EQ(UIAllianceProfile::selectedAlliance, nullptr);
    // Hidden, it follows the alliance no more.
    GameManager::UpdateAlliance.Raise(&first);
    // The title still belongs to the second alliance. Had the hidden profile listened, raising the
    // first one would have brought back the escaped "W[b]F" title.
    EXPECT_EQ(Profile().titleLabel->text(), "<WLF>Wolves");
}

TEST_F(AllianceProfileTest, RallyEntriesFollowTheHallOfWarAndTheRallies) {
    struct Case {
        bool hallOfWar;
        int offensive, defensive;
        std::string shown;
    } cases[] = {
        {false, 1, 1, ""},
        {true, 0, 0, "Rally"},
        {true, 0, 2, "Rally Defense Rallies"},
        {true, 1, 0, "Rally War Rallies"},
        {true, 1, 1, "Rally War Rallies Defense Rallies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Game::Instance().hasHallOfWarBuilding = c.hallOfWar;
        // The game object is kept between the cases, so both maps are emptied or rallies of an
        // earlier case would bring their entries along. The first case has rallies of both kinds
        // and still expects nothing, as the hall of war is the condition for all three entries.
        Game::Instance().Rallies.clear();
        Game::Instance().DefensiveRallies.clear();
        for (int i = 0; i < c.offensive; ++i) PutRally(true, 100 + i);
        for (int i = 0; i < c.defensive; ++i) PutRally(false, 200 + i);
        Open();
        EXPECT_EQ(Shown({"Rally", "War Rallies", "Defense Rallies"}), c.shown);
        UIWindow::GoBack();
        Step(2);
    }
    // A rally that comes while the profile is shown brings its entry.
    Game::Instance().Rallies.clear();
    // Only the offensive map was cleared, so the defensive rally of the last case is still there
    // and its entry is expected from the start.
    Open();
    EXPECT_EQ(Shown({"Rally", "War Rallies", "Defense Rallies"}), "Rally Defense Rallies");
    PutRally(true, 300);
    GameManager::UpdateRally.Raise();
    EXPECT_EQ(Shown({"Rally", "War Rallies", "Defense Rallies"}),
              "Rally War Rallies Defense Rallies");
}

TEST_F(AllianceProfileTest, GiftLevelAndBadge) {
    Game::Instance().AllianceGiftLevel = 7;
    Open();
    // The level comes from the game's own field, set before the window is drawn; the alliance JSON
    // used here has none.
    EXPECT_EQ(Profile().giftLevelLabel->text(), L::GiftLevel() + ": 7");
    EXPECT_FALSE(Profile().giftBadge->activeSelf());
    for (const char* status : {"available", "collected", "available", "expired"})
        Game::Instance().PlayerAllianceGifts.push_back(std::make_shared<AllianceGift>(ParseJson(
            fmt::format(R"({{"status": "{}", "expireAt": "2030-02-01T00:00:00.000Z"}})", status))));
    GameManager::UpdateAllianceGifts.Raise();
    EXPECT_TRUE(Profile().giftBadge->activeSelf());
    // Only the gifts with status "available" count: two of the four. All four expire after the
    // pinned clock's date, so the status alone makes the difference.
    EXPECT_EQ(Profile().giftBadgeLabel->text(), "2");
    // The gifts entry opens the gifts window.
    ClickEntry("Gifts");
    EXPECT_EQ(UIWindow::current(),
              hub->uiScripts->uiAllianceGifts->gameObject().GetComponent<w::Panel>());
}

TEST_F(AllianceProfileTest, WhereTheEntriesLead) {
    Viewer(4);
    // Members, their stats and the reinforcements open the members window on that view.
    UIMemberManager& members =
        *hub->uiWindows->allianceMembersViews->gameObject().GetComponent<UIMemberManager>();
    const std::pair<const char*, engine::GameObject*> views[] = {
        {"Members", members.membersView.get()},
        {"Member Stats", members.membersStatsView.get()},
        {"Reinforcements", members.reinforceView.get()}};
    // Each pass empties the window stack at its end, so the next `Open` shows the profile anew and
    // an earlier view cannot satisfy the check. `activeInHierarchy` also requires the parents of
    // the view to be active.
    for (const auto& [name, view] : views) {
        SCOPED_TRACE(name);
        Open();
        ClickEntry(name);
        EXPECT_EQ(UIWindow::current(), hub->uiWindows->allianceMembersViews.get());
        EXPECT_TRUE(view->activeInHierarchy());
        UIWindow::ShowClean(nullptr, false);
        Step(2);
    }
    // Trade without a marketplace: the toast; with one: its details window.
    Open();
    ClickEntry("Trade");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title + "|" + toasts[0].text + "|" + toasts[0].icon,
              L::NoTradeHouseTitle() + "|" + L::NoTradeHouseMessage() + "|advisor_circle");
    Place(9, 14);
    // The toast opened no window, so the profile is still on screen and the same entry can be
    // clicked again. The marketplace is looked up at the click, which is why a building placed
    // after opening is found.
    ClickEntry("Trade");
    EXPECT_EQ(GameManager::activeTileId, 9);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->buildingDetails.get());
    UIWindow::ShowClean(nullptr, false);
    Step(2);

    // The rally entries open the hall of war on their tab.
    Place(12, 17);
    PutRally(true, 1);
    PutRally(false, 2);
    // Both kinds of rally exist during both passes, so the tab is decided by the entry clicked and
    // not by which rallies there are. Exactly one of the two tabs may be on.
    for (const bool war : {true, false}) {
        Open();
        ClickEntry(war ? "War Rallies" : "Defense Rallies");
        UIHallOfWarWindow& hall = *hub->uiScripts->uiHallOfWarWindow;
        EXPECT_EQ(GameManager::activeTileId, 12);
        EXPECT_EQ(UIWindow::current(), hub->uiWindows->buildingDetails.get());
        EXPECT_EQ(hall.warRallyTab->value(), war);
        EXPECT_EQ(hall.defenseRallyTab->value(), !war);
        UIWindow::ShowClean(nullptr, false);
        Step(2);
    }

    // Mail to all: the compose view addressed to the whole alliance.
    Open();
    ClickEntry("Mail All");
    // The destination is static state of the compose view. A message to the whole alliance is
    // marked by the flag, with owner id 0 in place of a single recipient.
    EXPECT_TRUE(UICompose::destinationUser.isForAlliance);
    EXPECT_EQ(UICompose::destinationUser.ownerId, 0);
    UIWindow::ShowClean(nullptr, false);
    Step(2);

    // Store and management.
    Open();
    ClickEntry("Store");
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->allianceStore.get());
    UIWindow::GoBack();
    Step(2);
    // Going back from the store returns to the profile, so this entry is clicked without opening
    // it again.
    ClickEntry("Management");
    UIManageAllianceWindow& manage = *hub->uiScripts->uiManageAllianceWindow;
    EXPECT_EQ(UIWindow::current(), manage.gameObject().GetComponent<w::Panel>());
    for (const auto& button :
         {manage.recruitmentButton, manage.applicantsButton, manage.sentInvitesButton})
        EXPECT_TRUE(button->gameObject().activeSelf());
    manage.applicantsButton->Click();
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->allianceManagementWindows.get());
    // Applications are shown in the invites sub-window, so the title is what tells them apart, and
    // the status sub-window must stay hidden.
    EXPECT_TRUE(manage.invitesWindow->activeInHierarchy());
    EXPECT_FALSE(manage.statusWindow->activeSelf());
    EXPECT_EQ(manage.subWindowTitle->text(), "Applications");
}

TEST_F(AllianceProfileTest, TheOpenClosedSwitch) {
    // On for an alliance already open sends nothing; off always sends "closed".
    struct Case {
        const char* status;
        bool on;        // when shown
        int onThenOff;  // requests after switching on, then off
        int offThenOn;  // and after switching off, then on
    } cases[] = {{"open", true, 1, 1}, {"join", false, 2, 1}, {"closed", false, 2, 1}};
    auto& root = engine::GameObject::Create("Switch");
    // The root stays inactive while the components are added and wired, so that they first become
    // active with their fields set and an alliance selected.
    root.SetActive(false);
    auto* toggle = engine::GameObject::Create("Toggle", &root).AddComponent<w::Toggle>();
    auto* look = root.AddComponent<UIToggleButtons>();
    look->toggle = toggle;
    auto* management = root.AddComponent<UIAllianceManagement>();
    management->statusToggle = toggle;
    management->toggleLook = look;
    for (const Case& c : cases) {
        for (const bool onFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.status) + (onFirst ? " on, off" : " off, on"));
            blocks = 0;
            // The alliance must be selected before the root is activated, since the toggle takes
            // its starting value from the status. A fresh one for each pass keeps the passes
            // independent, although the components are reused.
            UIAllianceProfile::selectedAlliance = std::make_shared<Alliance>(
                ParseJson(fmt::format(R"({{"id": 3107, "status": "{}"}})", c.status)));
            root.SetActive(true);
            Step();
            EXPECT_EQ(toggle->value(), c.on);
            EXPECT_EQ(blocks, 0);  // showing it sends nothing
            toggle->SetValue(onFirst);
            toggle->SetValue(!onFirst);
            Step(2);
            EXPECT_EQ(blocks, onFirst ? c.onThenOff : c.offThenOn);
            // Hiding the root makes the next activation count as a new showing, which reads the
            // status of the next case.
            root.SetActive(false);
        }
    }
}

}  // namespace
}  // namespace zolt::test
