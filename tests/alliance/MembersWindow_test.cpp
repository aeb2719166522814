// The alliance members window on the built game scene, without a server: the frame and its
// views, the members view's rows (headers per rank, order, numbering, last-seen texts for
// managers, the player's own row, a kicked member dimmed), the stats view, and where a row's
// buttons lead.
#include "alliance/AllianceHooks.h"
#include "alliance/AllianceMember.h"
#include "alliance/UIAllianceRankDescription.h"
#include "alliance/UIManageAllianceMemberModal.h"
#include "alliance/UIMemberManager.h"
#include "alliance/UIMemberStatsItem.h"
#include "alliance/UIMembersStats.h"
#include "alliance/UIMembersView.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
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

// Drives the window as the game would: a test sets the viewer, has the frame choose a view, raises
// a member list and reads the rows back from the grid's children. The viewer comes first because
// the viewer's rank decides what the rows show, and the view comes before the list because the
// open view is what draws it. Step runs the frames in which the scene takes up each change.
class MembersWindowTest : public PushTest {
protected:
    // The list is indexed by rank, so the empty first entry keeps "R1" at index 1. Ranks 1 to 5
    // have names, rank 0 has an empty one, and 6 upwards lie outside the list.
    MembersWindowTest() { Game::Instance().RankNames = {"", "R1", "R2", "R3", "R4", "R5"}; }

    // Replaces the player with a new User of the given rank in alliance 3107. The id is 1 to match
    // the highlight rule in Member, so a list containing Member(1, ...) contains the player. The
    // doubled braces are fmt's escape for literal JSON braces.
    static User& Viewer(int rank) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "allianceId": 3107, "allianceRank": {}, "side": 2}})",
            rank)));
        return *Game::Instance().User;
    }
    // The name goes into the JSON text unescaped, so it must hold no quote or backslash; square
    // brackets are fine. lastSeen counts days, as the last-seen test shows.
    static AllianceMember Member(int id, const char* name, int rank, int power, int lastSeen = 0) {
        AllianceMember m(ParseJson(fmt::format(
            R"({{"user_id": {}, "name": "{}", "rank": {}, "power": {}, "last_seen": {},
                "avatarId": 203, "allianceId": 3107, "allianceStatus": "join"}})",
            id, name, rank, power, lastSeen)));
        // The JSON carries no highlight, so it is set by hand here: id 1 is the id that Viewer
        // gives the player.
        m.IsHighlighted = id == 1;
        return m;
    }
    // The frame is a component on the window's own panel; it switches between the members view and
    // the stats view, which live in separate objects.
    UIMemberManager& Frame() {
        return *hub->uiWindows->allianceMembersViews->gameObject().GetComponent<UIMemberManager>();
    }
    UIMembersView& View() { return *hub->uiScripts->uiMembersView; }
    UIMembersStats& Stats() { return *Frame().membersStatsView->GetComponent<UIMembersStats>(); }
    // Raises the event that delivers a new list, then steps two frames so that old rows are gone
    // and new ones stand before a test counts them. With no view open there is nothing to draw the
    // list.
    void ShowMembers(const std::vector<AllianceMember>& members) {
        GameManager::UpdateAllianceMembers.Raise(members);
        Step(2);
    }
    // Reads the names in child order, so one comparison checks the number of rows, their order and
    // their kind.
    static std::vector<std::string> Names(const w::Grid& grid) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < grid.gameObject().childCount(); ++i)
            names.push_back(grid.gameObject().GetChild(i)->name());
        return names;
    }
    // Headers carry the same component as members, so an index counts both. Nothing is checked
    // here: the index must be below childCount, which is why several tests assert the count before
    // calling this.
    static UIMemberStatsItem& Row(const w::Grid& grid, std::size_t i) {
        return *grid.gameObject().GetChild(i)->GetComponent<UIMemberStatsItem>();
    }
};

// Rank outweighs power: Bert has the most power, 900, but stands last with rank 1, while the
// leader with 50 comes first. Power decides inside a rank, so Me with 300 precedes Osric with 100.
// Three ranks and four members make seven rows.
TEST_F(MembersWindowTest, MembersStandUnderOneHeaderPerRankStrongestFirst) {
    Viewer(3);
    Frame().SetMemberView();
    Step();
    EXPECT_TRUE(View().gameObject().activeInHierarchy());
    EXPECT_FALSE(Stats().gameObject().activeSelf());
    EXPECT_EQ(View().viewTitle->text(), L::Members());
    ShowMembers({Member(10, "Osric", 4, 100), Member(11, "Lead[b]", 5, 50), Member(1, "Me", 4, 300),
                 Member(12, "Bert", 1, 900)});

    const w::Grid& grid = *View().grid;
    // The number in a name counts headers too, unlike the row's Rank field: "4. Member" is Me,
    // whose Rank is 2.
    EXPECT_EQ(Names(grid),
              (std::vector<std::string>{"1. Header", "2. Member", "3. Header", "4. Member",
                                        "5. Member", "6. Header", "7. Member"}));
    EXPECT_EQ(Row(grid, 0).nameLabel->text(), L::Rank() + " 5 - R5");
    // An opening bracket in a player's name is written as "[[]", so that the label shows "[b]" as
    // text instead of taking it for bold markup.
    EXPECT_EQ(Row(grid, 1).nameLabel->text(), "Lead[[]b]");
    EXPECT_EQ(Row(grid, 2).nameLabel->text(), L::Rank() + " 4 - R4");
    EXPECT_EQ(Row(grid, 3).m_UserName, "Me");  // the stronger rank 4 first
    EXPECT_EQ(Row(grid, 4).m_UserName, "Osric");
    // Positions count members only, so the alpha alternates across the headers.
    const std::size_t members[] = {1, 3, 4, 6};
    // For example p = 3 is Osric at index 4: he gets number 3 and alpha 0.2, although two headers
    // stand above him.
    for (int p = 1; p <= 4; ++p) {
        const UIMemberStatsItem& row = Row(grid, members[p - 1]);
        EXPECT_EQ(row.Rank, p);
        EXPECT_EQ(row.rankLabel->text(), std::to_string(p));
        EXPECT_FLOAT_EQ(row.backgroundSprite->color().a, p % 2 == 1 ? 0.2f : 0.1f);
        EXPECT_EQ(row.lastSeenLabel.get(), nullptr);  // a rank 3 viewer: no last-seen texts
        EXPECT_TRUE(row.m_IsMemberStatsView);
    }
    EXPECT_EQ(Row(grid, 4).buttonLabel->text(), L::Manage());
    EXPECT_EQ(Row(grid, 4).valueLabel->text(), "100");
    // The player's own row: highlighted, no manage button, its button disabled.
    const UIMemberStatsItem& own = Row(grid, 3);
    // Hidden and disabled are separate states, so both are checked.
    EXPECT_FALSE(own.button->gameObject().activeSelf());
    EXPECT_FALSE(own.button->isEnabled());
    // The highlight changes the colour but not the striping: this row is second among the members
    // and already passed the alpha check of 0.1 in the loop.
    EXPECT_FLOAT_EQ(own.backgroundSprite->color().r, View().highlightColor.r);
    // The dictionary holds the four members and leaves out the three headers.
    EXPECT_EQ(View().memberListDictionary.size(), 4u);

    // A second list replaces the rows; an empty one leaves no header.
    ShowMembers({Member(12, "Bert", 1, 900)});
    // Numbering starts again at 1 for the new list. The grid itself survives the rebuild, but row
    // references taken before it, such as own, must not be used from here on.
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"1. Header", "2. Member"}));
    ShowMembers({});
    EXPECT_EQ(grid.gameObject().childCount(), 0u);
}

// Rank 4 is enough to see the last-seen texts, which the rank 3 viewer of the first test lacks.
// The members share one rank and their powers fall from A to D, so the rows keep the order of the
// list: the header at index 0, then A to D.
TEST_F(MembersWindowTest, ManagersSeeWhenEachMemberWasLastOnline) {
    Viewer(4);
    Frame().SetMemberView();
    Step();
    ShowMembers({Member(10, "A", 2, 30, 0), Member(11, "B", 2, 20, 1), Member(12, "C", 2, 10, 2),
                 Member(13, "D", 2, 5, 40)});
    const w::Grid& grid = *View().grid;
    ASSERT_EQ(grid.gameObject().childCount(), 5u);
    std::string today = L::LastSeeonOnlineToday();
    // Builds the expected text by putting "[b]" behind each colon. The search resumes four
    // characters on, past the inserted ":[b]"; from the same place it would find the same colon
    // for ever. A colon at 11 becomes 11 to 14, and the search goes on at 15.
    for (std::size_t at = today.find(':'); at != std::string::npos; at = today.find(':', at + 4))
        today.replace(at, 1, ":[b]");
    // Both 0 and 1 read as today; from 2 on the number of days is written out.
    const std::string texts[] = {today, today,
                                 L::Replace(L::LastSeenOnline(), "{DAYS}", "[b]2[/b]"),
                                 L::Replace(L::LastSeenOnline(), "{DAYS}", "[b]40[/b]")};
    for (std::size_t i = 0; i < 4; ++i) {
        // An assertion rather than an expectation, because the next line dereferences the label.
        ASSERT_NE(Row(grid, i + 1).lastSeenLabel.get(), nullptr);
        EXPECT_EQ(Row(grid, i + 1).lastSeenLabel->text(), texts[i]) << i;
    }
}

// Two ranks with one member each give header, Osric, header, Bert, so the members sit at indices 1
// and 3.
TEST_F(MembersWindowTest, AKickedMemberStaysDimmedUntilTheNextList) {
    Viewer(5);
    Frame().SetMemberView();
    Step();
    ShowMembers({Member(10, "Osric", 4, 100), Member(11, "Bert", 1, 50)});
    // The hook is called through a global that can be empty, so the test stops here if opening the
    // members view has not set it.
    ASSERT_TRUE(AllianceHooks::RemoveUserFromView);
    AllianceHooks::RemoveUserFromView(10);
    AllianceHooks::RemoveUserFromView(99);  // no row: nothing changes
    const w::Grid& grid = *View().grid;
    ASSERT_EQ(grid.gameObject().childCount(), 4u);
    const UIMemberStatsItem& kicked = Row(grid, 1);
    // The alpha is that of the row's own widget, not of its background sprite, whose alpha carries
    // the striping.
    EXPECT_FLOAT_EQ(kicked.gameObject().GetComponent<w::Widget>()->color().a, 0.3f);
    EXPECT_FALSE(kicked.button->isEnabled());
    EXPECT_TRUE(Row(grid, 3).button->isEnabled());
    EXPECT_EQ(Names(grid).size(), 4u);  // the row stays
}

// Covers both ways of lacking a name: 7 lies past the end of RankNames, and 0 finds the empty
// entry. Each is logged and still yields a usable header, while rank 2 adds no log line, so the
// count stays at 2.
TEST_F(MembersWindowTest, ARankWithoutANameGivesAnEmptyNameInItsHeader) {
    Viewer(3);
    EXPECT_EQ(UIMembersView::RankHeader(7), L::Rank() + " 7 - ");
    EXPECT_EQ(UIMembersView::RankHeader(0), L::Rank() + " 0 - ");
    EXPECT_EQ(log.Count("has no name"), 2u);
    EXPECT_EQ(UIMembersView::RankHeader(2), L::Rank() + " 2 - R2");
    EXPECT_EQ(log.Count("has no name"), 2u);
}

TEST_F(MembersWindowTest, AHeaderOpensThePrivilegesOfItsRankAndBackReturnsToTheMembers) {
    Viewer(3);
    // The store is put beneath the members window, so that going back one window too many would
    // end there and fail the check at the end.
    UIWindow::Show(hub->uiWindows->store.get(), true);
    Step();
    Frame().SetMemberView();
    Step(2);
    ShowMembers({Member(10, "Osric", 4, 100)});
    // Row 0 is the header of rank 4, the rank of the one member listed, and its button leads to
    // that rank's privileges.
    Row(*View().grid, 0).button->Click();
    Step(3);
    w::Panel* privileges = hub->uiWindows->allianceRankPrivileges.get();
    EXPECT_EQ(UIWindow::current(), privileges);
    auto& description = *privileges->gameObject().GetComponent<UIAllianceRankDescription>();
    EXPECT_EQ(description.rightSprites[2]->spriteName(), "mark_check");  // rank 4 kicks
    EXPECT_EQ(description.rightSprites[4]->spriteName(), "mark_x");
    UIWindow::GoBack();
    Step(3);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->allianceMembersViews.get());
    EXPECT_TRUE(View().gameObject().activeInHierarchy());
}

// Here alliance rank plays no part: Bert has rank 5 but only 50 power and comes last. One header,
// labelled with the power term and numbered 0, stands above the three members.
TEST_F(MembersWindowTest, TheStatsViewRanksEveryMemberByPowerOnce) {
    Viewer(4);
    Frame().SetMemberStatsView();
    Step();
    EXPECT_EQ(Stats().viewTitle->text(), L::MembersStats());
    EXPECT_FALSE(View().gameObject().activeSelf());
    const std::vector<AllianceMember> members = {
        Member(10, "Osric", 4, 100), Member(1, "Me", 2, 300), Member(11, "Bert", 5, 50)};
    ShowMembers(members);
    ShowMembers(members);  // a second list while open: still one set of rows
    const w::Grid& grid = *Stats().grid;
    ASSERT_EQ(grid.gameObject().childCount(), 4u);
    EXPECT_EQ(Row(grid, 0).nameLabel->text(), L::Power());
    EXPECT_EQ(Row(grid, 0).Rank, 0);
    const char* order[] = {"Me", "Osric", "Bert"};
    for (std::size_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(Row(grid, p).m_UserName, order[p - 1]);
        EXPECT_EQ(Row(grid, p).Rank, static_cast<int>(p));
        EXPECT_FALSE(Row(grid, p).m_IsMemberStatsView);
    }
    // The player's row is pure green in this view, and its alpha of 0.2 is that of an odd place,
    // here the first.
    const engine::Color own = Row(grid, 1).backgroundSprite->color();
    EXPECT_EQ(own.r, 0.0f);
    EXPECT_EQ(own.g, 1.0f);
    EXPECT_FLOAT_EQ(own.a, 0.2f);

    // Another view chosen while the window is open takes the place of this one.
    Frame().SetMemberView();
    Step();
    EXPECT_FALSE(Stats().gameObject().activeSelf());
    EXPECT_TRUE(View().gameObject().activeInHierarchy());
    EXPECT_EQ(grid.gameObject().childCount(), 0u);  // hidden, the stats view keeps no rows
}

TEST_F(MembersWindowTest, TheFrameGoesBackWithoutAView) {
    UIWindow::Show(hub->uiWindows->store.get(), true);
    Step();
    // Showing the window directly skips SetMemberView and SetMemberStatsView, so the frame finds
    // neither view active and returns to the store.
    UIWindow::Show(hub->uiWindows->allianceMembersViews.get(), true);  // no view chosen
    Step(3);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());
    // Its view gone, the frame goes back one window, once.
    Frame().SetMemberView();
    Step(2);
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->allianceMembersViews.get());
    View().gameObject().SetActive(false);
    // Ten frames leave time for a second step back, which would leave the store as well.
    Step(10);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());
}

TEST_F(MembersWindowTest, TheManageButtonAndATapOnARow) {
    Viewer(4);
    std::vector<std::string> menus;
    // Records each call as one line of text, with quotes around the strings that may be empty so
    // that they stay visible.
    AllianceHooks::ShowUserMenu = [&](std::int32_t avatar, const std::string& acronym,
                                      const std::string& name, std::int32_t id, PlayerSide side,
                                      const std::string& status, std::int32_t allianceId,
                                      bool fromMembers, const std::string& copy) {
        menus.push_back(fmt::format("{} '{}' {} {} {} {} {} {} '{}'", avatar, acronym, name, id,
                                    static_cast<int>(side), status, allianceId, fromMembers, copy));
    };
    Frame().SetMemberView();
    Step();
    // Me has rank 4 and Osric rank 3, so the rows are header, Me, header, Osric.
    ShowMembers({Member(10, "Osric", 3, 100), Member(1, "Me", 4, 300)});
    const w::Grid& grid = *View().grid;
    ASSERT_EQ(grid.gameObject().childCount(), 4u);
    UIMemberStatsItem& osric = Row(grid, 3);
    // The tap area is a child with a button of its own, apart from the manage button, and opens
    // the user menu instead of the modal.
    const auto tap = [](UIMemberStatsItem& row) {
        row.gameObject().Find("Tap Area")->GetComponent<w::Button>()->Click();
    };
    tap(osric);
    tap(Row(grid, 1));  // the player's own: nothing
    // One entry proves that the tap on the player's own row was ignored. The side is 0 and the
    // acronym empty because Member writes neither into the record.
    EXPECT_EQ(menus, std::vector<std::string>{"203 '' Osric 10 0 join 3107 true ''"});

    osric.button->Click();
    Step(2);
    UIManageAllianceMemberModal& modal = *hub->uiModals->manageAllianceMemberModal;
    EXPECT_TRUE(modal.gameObject().activeSelf());
    ASSERT_TRUE(modal.member());
    EXPECT_EQ(modal.member()->UserId, 10);
    EXPECT_EQ(modal.nameLabel->text(), "Osric");
    // The hook is global and its lambda refers to the local menus, so it must not stay set after
    // the test.
    AllianceHooks::ShowUserMenu = nullptr;
}

}  // namespace
}  // namespace zolt::test
