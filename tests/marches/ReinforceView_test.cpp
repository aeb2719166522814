// The reinforce view on the built game scene, with the alliance's member rows: members grouped
// under a header per rank, strongest rank and member first, rows numbered through headers and
// members, the player's own row highlighted without a button, and a member's button opening the
// reinforce-status modal on the member's castle.
#include "alliance/AllianceMember.h"
#include "alliance/UIMemberManager.h"
#include "alliance/UIMemberStatsItem.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "marches/UIMemberReinforceView.h"
#include "marches/UIReinforceStatusModal.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;

class ReinforceViewTest : public PushTest {
protected:
    ReinforceViewTest() {
        GiveUser(1);
        Game::Instance().RankNames = {"", "R1", "R2", "R3", "R4", "R5"};
    }
    static AllianceMember Member(int id, const char* name, int rank, int power, int x) {
        return AllianceMember(ParseJson(fmt::format(
            R"({{"user_id": {}, "name": "{}", "rank": {}, "power": {}, "displayedX": {},
                "displayedY": 20, "realK": 0}})",
            id, name, rank, power, x)));
    }
};

TEST_F(ReinforceViewTest, MembersAreListedUnderTheirRankStrongestFirst) {
    engine::GameObject& panel = hub->uiWindows->memberReinforceView->gameObject();
    auto& view = *panel.GetComponent<UIMemberReinforceView>();
    // The members window's frame shows it.
    hub->uiWindows->allianceMembersViews->gameObject().GetComponent<UIMemberManager>()
        ->SetReinforceView();
    Step();
    ASSERT_TRUE(panel.activeInHierarchy());
    std::vector<AllianceMember> members = {Member(5, "Ann", 4, 10, 11), Member(6, "B[b]", 4, 30, 12),
                                           Member(1, "Me", 2, 20, 13)};
    members[2].IsHighlighted = true;
    GameManager::UpdateAllianceMembers.Raise(members);
    Step(2);

    const engine::GameObject& grid = view.grid->gameObject();
    ASSERT_EQ(grid.childCount(), 5u);
    const char* names[] = {"1. Header", "2. Member", "3. Member", "4. Header", "5. Member"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(grid.GetChild(i)->name(), names[i]);
    const auto item = [&](std::size_t i) { return grid.GetChild(i)->GetComponent<UIMemberStatsItem>(); };
    EXPECT_EQ(item(0)->nameLabel->text(), L::Rank() + " 4 - R4");
    EXPECT_FALSE(item(0)->button->gameObject().activeSelf());
    EXPECT_EQ(item(1)->nameLabel->text(), "B[[]b]");  // shown as written
    EXPECT_EQ(item(1)->valueLabel->text(), "30");
    EXPECT_EQ(item(2)->m_UserName, "Ann");
    EXPECT_EQ(item(3)->nameLabel->text(), L::Rank() + " 2 - R2");
    const int numbers[] = {1, 2, 3};
    const std::size_t rows[] = {1, 2, 4};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(item(rows[n])->Rank, numbers[n]);
        EXPECT_FLOAT_EQ(item(rows[n])->backgroundSprite->color().a, n % 2 == 0 ? 0.2f : 0.1f);
    }
    EXPECT_EQ(item(1)->buttonLabel->text(), L::SendReinforcements());
    EXPECT_FALSE(item(4)->button->gameObject().activeSelf());  // the player's own row
    EXPECT_EQ(item(4)->backgroundSprite->color().r, view.highlightColor.r);

    // A member's button: the modal on the member's castle.
    item(1)->button->Click();
    UIReinforceStatusModal& modal = *hub->uiModals->reinforceStatusModal;
    EXPECT_EQ(modal.targetCoordinates, members[1].Coordinates);
    Step(3);
    EXPECT_TRUE(modal.gameObject().activeSelf());
    EXPECT_FALSE(modal.sendReinforcementsButton->isEnabled());  // no answer: no way on

    view.RemoveUserFromView(5);
    EXPECT_FLOAT_EQ(grid.GetChild(2)->GetComponent<engine::widgets::Widget>()->color().a, 0.3f);
    EXPECT_FALSE(item(2)->button->isEnabled());

    // A new list replaces the rows; hidden, the view keeps none.
    GameManager::UpdateAllianceMembers.Raise(std::vector<AllianceMember>{Member(7, "Cy", 1, 5, 9)});
    Step(2);
    EXPECT_EQ(grid.childCount(), 2u);
    panel.SetActive(false);
    Step();
    EXPECT_TRUE(view.memberListDictionary.empty());
    EXPECT_EQ(grid.childCount(), 0u);
}

}  // namespace
}  // namespace zolt::test
