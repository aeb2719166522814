// The kingdom titles and the wonder's windows without a server: the titles built from the
// configuration, their bonus texts, the rows of the wonder and assignment windows, the wonder
// window's header, and the garrison's drawing.
#include "alliance/UIWonder.h"
#include "alliance/UIWonderAssignTitles.h"
#include "alliance/UIWonderReinforcements.h"
#include "alliance/UIWonderTitleItem.h"
#include "alliance/WonderTitle.h"
#include "city/EmbassyBuildingDetails.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/Tweener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "map/CastleCacheResource.h"
#include "map/WonderCacheResource.h"
#include "map/WorldTile.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIRowListing.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// Title ids map to bonuses, each a bonus id with its percentage. Titles 1, 2, 3, 9 and 10 are well
// formed, 9 with no bonus at all; "x", "4" and the text value in "5" check that bad entries are
// passed over without losing the others.
constexpr const char* kConfig = R"({
    "kingdomTitles": {"1": {"13": 20, "-1": 20}, "2": {"-1": 5}, "3": {"3": -10, "6": -10},
                      "9": {}, "10": {"13": -10}, "x": {"1": 1}, "4": 7, "5": {"2": "a"}}
})";

// Looks the expected text up by its key, so the tests don't depend on the wording of a
// translation.
std::string Term(std::string_view name) {
    return ScriptLocalization::Translate(name);
}

// Sets up what the windows read: the titles in Game::WonderTitles and the selected tile in
// hub->activeKingdomTile. A test selects a record, opens a window, assigns holders and then raises
// the update, in that order, because opening a window starts a fetch that empties the holders.
class WonderTitlesTest : public PushTest {
protected:
    WonderTitlesTest() {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        // Loading the configuration is what fills Game::WonderTitles; until then Hold would find
        // no title.
        GameManager::LoadDataFromConfig(SharedJson(kConfig));
        holder_ = &engine::GameObject::Create("Tiles");
        tile_ = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        hub->activeKingdomTile = tile_;
    }
    // The titles, the configuration and the window history are global and would leak into the next
    // test. This runs before the base class is torn down, so hub can still be used, and the hub is
    // left with no pointer to this fixture's tile.
    ~WonderTitlesTest() override {
        hub->activeKingdomTile = nullptr;
        Game::WonderTitles.clear();
        Game::Instance().Configuration = {};
        UIWindow::ClearHistory();
    }
    // Puts a record on the one selected tile. The position is passed separately and not read from
    // the record, so callers repeat the record's x and y.
    void Select(std::shared_ptr<MapCacheResource> record, engine::Vector2 at) {
        tile_->SetGridPosition(at);
        tile_->cacheResource = std::move(record);
    }
    // Changes the data alone; open windows show the new holder after Rebuild. The id must be a
    // configured title, since at() throws for an unknown one.
    static void Hold(std::uint32_t id, std::string_view holder) {
        Game::WonderTitles.at(id)->AssignPlayer(ParseJson(holder));
    }
    // Activates the panel directly instead of going through UIWindow::Show, which a test calls
    // itself when it needs the window to be the current one. Window can't be deduced from the
    // panel, so callers name it.
    template <typename Window>
    Window& Shown(const engine::Ref<engine::widgets::Panel>& panel) {
        panel->gameObject().SetActive(true);
        Step(3);  // the fetch never reaches a server: the holders are emptied, no event
        return *panel->gameObject().GetComponent<Window>();
    }
    // Raises the event that tells windows the titles have changed, which the failed fetch in Shown
    // does not do, and gives the rows two frames to be built.
    void Rebuild() {
        GameManager::UpdateWonderTitles.Raise();
        Step(2);
    }

    engine::GameObject* holder_ = nullptr;
    WorldTile* tile_ = nullptr;
};

TEST_F(WonderTitlesTest, TheConfigurationBuildsTheTitlesAndTheirBonusTexts) {
    // "x" is no id, "4" no object; the "a" value is left out of title 5.
    std::vector<std::uint32_t> ids;
    for (const auto& [id, title] : Game::WonderTitles) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 5, 9, 10}));
    // A bad value costs title 5 its bonus, not its place: the title exists with an empty list.
    EXPECT_TRUE(Game::WonderTitles.at(5)->BonusesList.empty());
    // The bonuses keep the order in which the configuration writes them; sorted by id, -1 would
    // come before 13.
    EXPECT_EQ(Game::WonderTitles.at(1)->BonusesList,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 20}, {-1, 20}}));

    struct Case {
        std::uint32_t id;
        std::string text;
    };
    // Several bonuses are joined with a comma, a penalty keeps its minus sign, and a title without
    // bonuses gives an empty text.
    const Case cases[] = {
        {2, "5% " + Term("HeroSkillAllResources")},
        {3, "-10% " + Term("HeroSkillConstruction") + ", -10% " + Term("HeroSkillIronProduction")},
        {9, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(UIWonderTitleItem::GettitleBonusesString(*Game::WonderTitles.at(c.id)), c.text);
    }
    // A configuration without the key keeps them; one with it builds them afresh.
    GameManager::LoadDataFromConfig(SharedJson(R"({"landmarkRadius": 3})"));
    // Six titles remain after a configuration that doesn't mention them.
    EXPECT_EQ(Game::WonderTitles.size(), 6u);
    GameManager::LoadDataFromConfig(SharedJson(R"({"kingdomTitles": {"7": {"9": 10}}})"));
    // The new set replaces the old one and is not merged into it: six titles become one.
    EXPECT_EQ(Game::WonderTitles.size(), 1u);
}

// The player's alliance, 3107, is the one that holds the wonder, and the record names a king, so
// the header is expected in its fullest form.
TEST_F(WonderTitlesTest, TheWonderWindowShowsTheKingAndEveryOtherTitleWithItsHolder) {
    GiveUser(1048213, 3107, 1);
    Select(std::make_shared<WonderCacheResource>(ParseJson(
               R"({"x": 768, "y": 512, "kingId": 7, "kingX": 300, "kingY": 500, "kingK": 1,
                   "avatarId": 3, "allianceId": 3107})")),
           {768, 512});
    auto& wonder = Shown<UIWonder>(hub->uiWindows->uiWonderView);
    // Holders are given after the window is open, since the fetch made on opening would have
    // removed them.
    Hold(1, R"({"userId": 7, "userName": "Os[b]ric", "allianceAcronym": "W[F]"})");
    Hold(9, R"({"userId": 8, "userName": "Arch", "allianceAcronym": "WLF"})");
    Hold(10, R"({"userId": 9, "userName": "Fool"})");
    Rebuild();

    EXPECT_TRUE(wonder.kingHolder->activeSelf());
    EXPECT_FALSE(wonder.noKingLabel->gameObject().activeSelf());
    EXPECT_TRUE(wonder.reinforcementsButton->gameObject().activeSelf());
    // In the alliance's acronym and the king's name alike, "[" becomes "[[]" while a closing
    // bracket stays as it is: "W[F]" turns into "W[[]F]".
    EXPECT_EQ(wonder.kingNameLabel->text(), Term("TheKing") + ": <W[[]F]>Os[[]b]ric");
    EXPECT_EQ(wonder.kingBonusLabel->text(),
              "20% " + Term("HeroSkillTroopAttack") + ", 20% " + Term("HeroSkillAllResources"));
    EXPECT_EQ(wonder.KingK, 1);
    // Six titles are configured; the King's is shown in the header and gets no row, which leaves
    // five.
    ASSERT_EQ(wonder.rows.size(), 5u);  // every title but the King, in id order
    std::vector<std::int32_t> ids;
    for (const auto& row : wonder.rows) ids.push_back(row->titleId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 3, 5, 9, 10}));
    const UIWonderTitleItem& free = *wonder.rows[0];
    // A row has two parts for its holder, and a free title in this window shows the one for no
    // player.
    EXPECT_FALSE(free.playerPart->activeSelf());
    EXPECT_TRUE(free.noPlayerPart->activeSelf());
    EXPECT_EQ(free.nameLabel->text(), Term("TheQueen"));
    EXPECT_EQ(free.activeIcon->spriteName(), "theQueen");
    // An honour title on green, a penalty title on red.
    const UIWonderTitleItem& architect = *wonder.rows[3];
    EXPECT_TRUE(architect.playerPart->activeSelf());
    EXPECT_EQ(architect.playerBackground->color(), architect.green);
    EXPECT_EQ(architect.playerLabel->text(), ScriptLocalization::WonderTitleAssignedTo() + " <WLF>Arch");
    const UIWonderTitleItem& buffoon = *wonder.rows[4];
    // Title 10 has a bonus of -10 and is drawn as a penalty.
    EXPECT_EQ(buffoon.playerBackground->color(), buffoon.red);
    // The holder came without an acronym, which leaves the angle brackets empty rather than
    // dropping them.
    EXPECT_EQ(buffoon.playerLabel->text(), ScriptLocalization::WonderTitleAssignedTo() + " <>Fool");
    EXPECT_FALSE(buffoon.activeIconTween->enabled());

    // A king whom the reply names no holder for: the King's title alone.
    Game::WonderTitles.at(1)->Reset();
    Rebuild();
    EXPECT_EQ(wonder.kingNameLabel->text(), Term("TheKing"));
}

// The reinforcements button needs a king and the player's own alliance as holder: the first case
// has the alliance but no king, the second a king of alliance 4410. When the button is hidden, the
// information button's left edge lies at 0.3 of its anchor target; when it is shown, at 0.
TEST_F(WonderTitlesTest, TheHeaderFollowsTheKingAndTheHoldingAlliance) {
    struct Case {
        const char* name;
        int king, alliance;
        bool kingShown, reinforcements;
        float informationLeft;
    };
    const Case cases[] = {
        {"no king", 0, 3107, false, false, 0.3f},
        {"another alliance's king", 7, 4410, true, false, 0.3f},
        {"our king", 7, 3107, true, true, 0.0f},
    };
    GiveUser(1048213, 3107, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(std::make_shared<WonderCacheResource>(ParseJson(fmt::format(
                   R"({{"x": 768, "y": 512, "kingId": {}, "allianceId": {}}})", c.king,
                   c.alliance))),
               {768, 512});
        auto& wonder = Shown<UIWonder>(hub->uiWindows->uiWonderView);
        Rebuild();
        EXPECT_EQ(wonder.kingHolder->activeSelf(), c.kingShown);
        EXPECT_EQ(wonder.noKingLabel->gameObject().activeSelf(), !c.kingShown);
        EXPECT_EQ(wonder.reinforcementsButton->gameObject().activeSelf(), c.reinforcements);
        EXPECT_FLOAT_EQ(wonder.informationButton->leftAnchor.relative, c.informationLeft);
        // Closes the window so that the next case opens it anew on its own record.
        hub->uiWindows->uiWonderView->gameObject().SetActive(false);
        Step();
    }
}

// A castle is selected here instead of the wonder, because the title goes to that castle's owner.
TEST_F(WonderTitlesTest, TheAssignWindowNeverListsTheKingAndNamesTheCastlesOwner) {
    Select(std::make_shared<CastleCacheResource>(ParseJson(
               R"({"x": 700, "y": 380, "id": 55, "name": "Ann[i]", "allianceAcronym": "R[D"})")),
           {700, 380});
    // A fetch that never reached the server empties the holders and raises nothing.
    Hold(2, R"({"userId": 1, "userName": "Queen"})");
    auto& assign = Shown<UIWonderAssignTitles>(hub->uiWindows->uiWonderAssignTitlesView);
    EXPECT_FALSE(Game::WonderTitles.at(2)->AssignedPlayer.has_value());
    // Rows are built on the update event, which has not been raised yet.
    EXPECT_TRUE(assign.rows.empty());
    Hold(3, R"({"userId": 1, "userName": "Hand"})");
    Rebuild();
    // The brackets in the owner's acronym and name are escaped before they go into the {NAME}
    // place of the sentence: "R[D" becomes "R[[]D".
    EXPECT_EQ(assign.targetLabel->text(),
              ScriptLocalization::Replace(ScriptLocalization::AssignTitleTarget(), "{NAME}",
                                          "<R[[]D>Ann[[]i]"));
    ASSERT_EQ(assign.rows.size(), 5u);
    // Rows stand in id order without the King, so row 0 is title 2, free since the fetch, and row
    // 1 is title 3, held since the Hold above.
    EXPECT_NE(assign.rows[0]->titleId, 1);
    // A free title pulses and gives feedback; a held one shows its holder without.
    const UIWonderTitleItem& free = *assign.rows[0];
    EXPECT_TRUE(free.activeIcon->gameObject().activeSelf());
    EXPECT_TRUE(free.activeIconTween->enabled());
    EXPECT_TRUE(free.colorFeedback);
    // Unlike in the wonder window, a free title doesn't show its part for no player; the pulsing
    // icon marks it instead.
    EXPECT_FALSE(free.noPlayerPart->activeSelf());
    const UIWonderTitleItem& held = *assign.rows[1];
    EXPECT_EQ(held.titleId, 3);
    EXPECT_TRUE(held.playerPart->activeSelf());
    EXPECT_TRUE(held.inactiveIcon->gameObject().activeSelf());
    EXPECT_FALSE(held.colorFeedback);

    // A tap asks first; the answer never reaching the server keeps the window open with the
    // error toast.
    UIWindow::Show(hub->uiWindows->uiWonderAssignTitlesView.get(), true);
    assign.rows[0]->AssignTitle();
    Step(2);
    auto& dialog = *hub->uiModals->generalModalWithConfirmation;
    EXPECT_EQ(dialog.headerLabel->text(), ScriptLocalization::AssignTitleConfirmationTitle());
    // Confirming is what sends the request. Without a server it fails, and the toast and the open
    // window follow.
    dialog.okButton->onClick.Invoke();
    Step(3);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(toasts.back().text, ScriptLocalization::WonderTitleError());
    EXPECT_TRUE(hub->uiWindows->uiWonderAssignTitlesView->gameObject().activeSelf());
}

// Feeds the window its details directly, so no fetch is needed. The button is enabled while fewer
// troops are held than the capacity allows, and the bar never goes beyond 1: 60000 of 50000 still
// fills it to 1.0, while 49999 leaves it just short.
TEST_F(WonderTitlesTest, TheGarrisonDisablesTheButtonWhenFullAndShowsItsTroops) {
    auto& window = Shown<UIWonderReinforcements>(hub->uiWindows->uiWonderReinforcementsView);
    struct Case {
        const char* name;
        std::uint32_t held, capacity;
        bool enabled;
        float fill;
    };
    const Case cases[] = {
        {"at its capacity", 50000, 50000, false, 1.0f},
        {"one below", 49999, 50000, true, 49999.0f / 50000.0f},
        {"beyond", 60000, 50000, false, 1.0f},
        // No capacity: full, with no division.
        {"no capacity", 10, 0, false, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The total and the list of troops are separate fields: the list has 4 and 5 troops
        // whatever total the case sets, so the bar must follow the total and not the sum of the
        // rows.
        window.UpdateView(EmbassyBuildingDetails(ParseJson(fmt::format(
            R"({{"level": 1, "troopCapacity": {}, "totalReinforcements": {{"received": {}}},
                 "reinforcements": {{"received": {{"2": {{"1": 4, "7": 5}}}}}}}})",
            c.capacity, c.held))));
        Step(2);
        EXPECT_EQ(window.reinforceButton->isEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(window.progressBar->value(), c.fill);
        EXPECT_TRUE(window.reinforcementsHolder->activeSelf());
        // Still two in each round: an update replaces the rows of the one before.
        ASSERT_EQ(window.rows.size(), 2u);
    }
    // The window still shows the last case, 10 held with a capacity of 0, and the label prints the
    // numbers as they are although the bar is full.
    EXPECT_EQ(window.progressBarLabel->text(),
              ScriptLocalization::ReinforceCapacity() + ": 10 / 0");
    EXPECT_EQ(window.rows[0]->rightLabel->text(), "4");
    // The 2 in the sprite name is the outer key of the troop list; the inner keys, 1 and 7, are
    // the troop types.
    EXPECT_EQ(window.rows[0]->icon->spriteName(), "2_roman_small");
    // A troop type outside 1 to 4 has no name.
    EXPECT_EQ(window.rows[1]->leftLabel->text(), "");

    // The reply lacks the list of troops altogether, which must be accepted: the notice takes the
    // place of the rows, and the button is enabled since 0 is below 100.
    window.UpdateView(EmbassyBuildingDetails(
        ParseJson(R"({"level": 1, "troopCapacity": 100, "totalReinforcements": {"received": 0}})")));
    Step(2);
    EXPECT_TRUE(window.noReinforcementsHolder->activeSelf());
    EXPECT_FALSE(window.reinforcementsHolder->activeSelf());
    EXPECT_TRUE(window.reinforceButton->isEnabled());
}

}  // namespace
}  // namespace zolt::test
