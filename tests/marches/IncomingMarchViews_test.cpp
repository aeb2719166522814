// The views of the marches heading for the player, on the built game scene: how much the details
// window reveals at each watchtower level, the arrival bar once the march has left the list, the
// watchtower's list row (its text, its tap), and the city screen's button and frame.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/CityHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "marches/IncomingMarch.h"
#include "marches/UIIncomingMarchDetails.h"
#include "marches/UIIncomingMarchFrameHandler.h"
#include "marches/UIIncomingMarchMenuItem.h"
#include "marches/UIIncomingMarchesButton.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIRowListing.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;
using L = ScriptLocalization;

constexpr int kWatchtower = 13;
constexpr int kTile = 7;

class IncomingMarchViewsTest : public PushTest {
protected:
    IncomingMarchViewsTest() {
        GiveUser(1);
        Game::Instance().MaxTroopsTierLevel = 5;
        hub->m_PlayerIncomingMarches.clear();
        hub->m_PlayerMarchesInfo.clear();
        Game::Instance().MarchTimers.clear();
    }
    ~IncomingMarchViewsTest() override {
        hub->m_PlayerIncomingMarches.clear();
        hub->m_PlayerMarchesInfo.clear();
        Game::Instance().MarchTimers.clear();
        Game::Instance().MaxTroopsTierLevel = 0;
        Game::Instance().hasWatchtowerBuilding = false;
    }

    static void Watchtower(int level) {
        auto building = BuildingFactory::make(kWatchtower, kTile);
        building->SetLevel(level);
        Game::Instance().AddBuilding(building);
        Game::Instance().hasWatchtowerBuilding = true;
    }
    std::shared_ptr<IncomingMarch> Listed(std::string_view json) {
        return hub->RefreshIncomingMarch(ParseJson(json));
    }
    UIIncomingMarchDetails& Details() {
        auto* details = hub->uiWindows->incomingMarchDetails->gameObject()
                            .GetComponent<UIIncomingMarchDetails>();
        EXPECT_NE(details, nullptr);
        return *details;
    }
    // The details window shown on the march, then a frame.
    UIIncomingMarchDetails& Show(const std::shared_ptr<IncomingMarch>& march) {
        UIIncomingMarchDetails& details = Details();
        details.gameObject().SetActive(false);
        details.Set(march);
        details.gameObject().SetActive(true);
        Step();
        return details;
    }
    static bool Shown(const engine::Component* widget) {
        return widget && widget->gameObject().activeSelf();
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
    static std::size_t Rows(const UIIncomingMarchDetails& details, std::string_view name) {
        std::size_t count = 0;
        const engine::GameObject& grid = details.grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (grid.GetChild(i)->name() == name) ++count;
        return count;
    }
};

constexpr const char* kMarch = R"({{"id": 9, "type": {}, "playerName": "Eve[b]",
    "allianceName": "Red", "allianceAcronym": "RD", "playerCoordinates": {{"x": 812, "y": 290}},
    "targetCoordinates": {{"x": 40, "y": 50}}, "estimatedTroopsNumber": 42000, "heroLevel": 28,
    "troops": {{"1": {{"1": 100}}, "3": {{"2": 50}}}}, "researches": {{"12": 8, "999": 3}},
    "time_left": 30, "real_time": 60}})";

TEST_F(IncomingMarchViewsTest, TheWatchtowerLevelDecidesWhatTheDetailsShow) {
    struct Case {
        int level;  // 0: no watchtower at all
        int type;
        const char* shown;  // parts shown, in the order below
        std::size_t troopRows, researchRows;
    };
    // b banner, t type, n name and castle, p arrival bar, a alliance, e troop estimate,
    // h hero block, x no-hero marker, r research header, s see-enemy button
    const Case cases[] = {
        {-1, 1, "", 0, 0},     {0, 1, "", 0, 0},      {1, 1, "b", 0, 0},
        {3, 1, "bt", 0, 0},    {7, 1, "btnp", 0, 0},  {11, 1, "btnpae", 0, 0},
        {13, 11, "btnpae", 2, 0}, {16, 1, "btnpaeh", 2, 0}, {19, 14, "btnpaehr", 2, 1},
        {21, 4, "btnpae", 0, 0},  {21, 1, "btnpaehrs", 2, 1}, {15, 11, "btnpae", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("level {}, type {}", c.level, c.type));
        Game::Instance().m_Buildings = {};
        if (c.level >= 0) Watchtower(c.level);
        UIIncomingMarchDetails& d = Show(Listed(fmt::format(kMarch, c.type)));
        std::string shown;
        const std::pair<char, bool> parts[] = {
            {'b', Shown(d.banner.get())},          {'t', Shown(d.typeLabel.get())},
            {'n', Shown(d.nameLabel.get())},       {'p', Shown(d.progressBar.get())},
            {'a', Shown(d.allianceLabel.get())},   {'e', Shown(d.troopsHeader.get())},
            {'h', Shown(d.heroBlock.get())},       {'x', Shown(d.noHero.get())},
            {'r', Shown(d.researchHeader.get())},  {'s', Shown(d.seeEnemyButton.get())}};
        for (const auto& [letter, on] : parts)
            if (on) shown += letter;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Shown(d.coordinatesLabel.get()), Shown(d.nameLabel.get()));
        EXPECT_EQ(Rows(d, "8. Troop"), c.troopRows);
        EXPECT_EQ(Rows(d, "99. Research"), c.researchRows);  // the unknown research has no row
    }
}

TEST_F(IncomingMarchViewsTest, TheDetailsTextsFollowTheLevelAndEscapeTheAttacker) {
    Watchtower(1);
    auto march = Listed(fmt::format(kMarch, 1));
    EXPECT_EQ(Show(march).banner->text(), L::Replace(L::IncomingMarchTowardsCastle(), "{Player}", "Me"));

    Game::Instance().m_Buildings = {};
    Watchtower(16);
    UIIncomingMarchDetails& d = Show(march);
    EXPECT_EQ(d.banner->text(),
              L::Replace(L::Replace(L::IncomingMarchDetailsBannerText2(), "{MarchType}",
                                    L::MarchTypeAttack()),
                         "{Player1}", "Me"));
    EXPECT_EQ(d.typeLabel->text(), L::MarchType() + ": " + L::MarchTypeAttack());
    EXPECT_EQ(d.typeIcon->spriteName(), "watchtower_attack_icon");
    EXPECT_EQ(d.nameLabel->text(), L::UserName() + ": Eve[[]b]");
    EXPECT_EQ(d.allianceLabel->text(), L::Alliance() + ": <RD>Red");
    EXPECT_EQ(d.troopsNumber->text(), "42,000");  // exact from 15
    EXPECT_EQ(d.heroName->text(), L::Replace(L::LordName(), "{NAME}", "Eve[[]b]"));
    EXPECT_EQ(d.heroLevel->text(), "");
    EXPECT_EQ(d.progressBarLabel->text(), L::TimeUntillArival() + ": 00:30 / 01:00");

    Game::Instance().m_Buildings = {};
    Watchtower(17);
    EXPECT_EQ(Show(march).heroLevel->text(), L::HeroLevel() + ": 28");

    // A kind outside the table, on the wonder.
    Game::Instance().m_Buildings = {};
    Watchtower(11);
    UIIncomingMarchDetails& other = Show(Listed(R"({"id": 10, "type": 99, "target": "wonder",
        "estimatedTroopsNumber": 1500})"));
    EXPECT_EQ(other.typeText->text(), L::MarchType() + ": NOT SET");
    EXPECT_EQ(other.typeIcon->spriteName(), "spritename");
    EXPECT_EQ(other.banner->text(), L::Replace(L::Replace(L::IncomingMarchDetailsBannerText2(),
                                                          "{MarchType}", ""),
                                               "{Player1}", L::WonderName()));
    EXPECT_EQ(other.troopsNumber->text(), "~1,500");
    EXPECT_EQ(other.progressBar->value(), 0.0f);  // no real time: the bar stays at 0
}

TEST_F(IncomingMarchViewsTest, AMarchThatLeftTheListWithTimeLeftReadsMarchFinished) {
    Watchtower(7);
    UIIncomingMarchDetails& d = Show(Listed(fmt::format(kMarch, 1)));
    EXPECT_FLOAT_EQ(d.progressBar->value(), 0.5f);
    RunFor(1.05);
    EXPECT_EQ(d.progressBarLabel->text(), L::TimeUntillArival() + ": 00:29 / 01:00");

    ASSERT_TRUE(MapHooks::OnFinishIncomingMarch);
    MapHooks::OnFinishIncomingMarch(ParseJson(R"({"id": 9})"));
    EXPECT_NE(d.progressBarLabel->text(), "March Finished");  // at the next second
    RunFor(1.05);
    EXPECT_EQ(d.progressBarLabel->text(), "March Finished");
    EXPECT_EQ(d.progressBar->value(), 0.0f);
    RunFor(3);
    EXPECT_EQ(d.progressBarLabel->text(), "March Finished");  // the updates stopped
}

TEST_F(IncomingMarchViewsTest, TheRowTellsWhereTheMarchGoesAndACollisionGoesToTheOwnMarch) {
    Game::Instance().User = std::make_shared<User>(
        ParseJson(R"({"id": 1, "name": "Me", "x": 700, "y": 380})"));
    engine::GameObject& row = engine::GameObject::Create("Row");
    const auto fill = [&](std::string_view json) -> UIIncomingMarchMenuItem& {
        CityHooks::SetIncomingMarch(row, Listed(json));
        return *row.GetComponent<UIIncomingMarchMenuItem>();
    };
    ASSERT_TRUE(CityHooks::SetIncomingMarch);
    const std::string castle = L::Replace(L::IncomingMarchTowardsCastle(), "{Player}", "Me");
    struct Case {
        const char* march;
        std::string text;
        bool collision;
        const char* icon;
    };
    const Case cases[] = {
        {R"({"id": 1, "type": 4})", castle, false, "watchtower_scout_icon"},
        {R"({"id": 2, "type": 1, "targetCoordinates": {"x": 700, "y": 380}})", castle, false,
         "watchtower_attack_icon"},
        {R"({"id": 3, "type": 3, "target": "wonder", "targetCoordinates": {"x": 5, "y": 6}})",
         L::Replace(L::IncomingMarchTowardsCastle(), "{Player}", L::WonderName()), false,
         "watchtower_attack_icon"},
        {R"({"id": 4, "type": 3, "targetCoordinates": {"x": 300, "y": 500}})",
         L::Replace(L::AttackTileColisionCourse(), "{COORDINATES}",
                    KingdomsHandler::GetDisplayCoordinatesWithKingdomString({300, 500})),
         true, "watchtower_attack_icon"},
        {R"({"id": 5, "type": 14, "targetCoordinates": {"x": 300, "y": 500}})",
         L::IncomingMarchTowardsTile(), false, "watchtower_offensive_rally_icon"},
        {R"({"id": 6, "type": 12})", castle, false, "watchtower_offensive_rally_icon"},  // kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.march);
        UIIncomingMarchMenuItem& item = fill(c.march);
        EXPECT_EQ(item.description->text(), c.text);
        EXPECT_EQ(item.isCollisionCourse(), c.collision);
        EXPECT_EQ(item.icon->spriteName(), c.icon);
        EXPECT_EQ(item.windowButton->window.get(),
                  c.collision ? nullptr : hub->uiWindows->incomingMarchDetails.get());
    }

    // A plain row's tap hands its record to the details window.
    UIIncomingMarchMenuItem& plain = fill(R"({"id": 8, "type": 1, "time_left": 20, "real_time": 80})");
    plain.OnClick();
    EXPECT_EQ(Details().march(), plain.incomingMarch());

    // A collision course without an own march to the tile goes nowhere; with one, to where that
    // march is now: half way.
    UIIncomingMarchMenuItem& collision = fill(cases[3].march);
    collision.GoToMarch();
    Step(3);
    EXPECT_FALSE(log.Contains("Go to the map"));
    ASSERT_TRUE(MapHooks::OnRefreshMarch);
    MapHooks::OnRefreshMarch(ParseJson(R"({"id": 51, "type": 3, "xStart": 100, "yStart": 100,
        "xFinish": 300, "yFinish": 500, "time_left": 30, "real_time": 60})"));
    collision.GoToMarch();
    EXPECT_TRUE(log.Contains(fmt::format("Go to the map: kingdom {}, x 200, y 300",
                                         KingdomsHandler::GetDisplayKingdomId({200, 300}))));
    engine::Object::DestroyImmediate(&row);
}

TEST_F(IncomingMarchViewsTest, TheButtonAndTheFrameTellTheMostDangerousKind) {
    auto* button = hub->uiComponents->incomingMarchButton->GetComponent<UIIncomingMarchesButton>();
    auto* frame = hub->uiComponents->mainUi->GetComponentInChildren<UIIncomingMarchFrameHandler>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(frame, nullptr);
    struct Case {
        std::vector<int> types;
        const char* icon;
        const char* glow;
        bool side, danger;
        engine::Color frame;
    };
    const Case cases[] = {
        {{7}, "watchtower_trade_icon", "round_green_transparent", true, false,
         UIIncomingMarchFrameHandler::kSafe},
        {{11, 1}, "watchtower_attack_icon", "round_red_transparent", true, true,
         UIIncomingMarchFrameHandler::kDanger},
        {{1, 11}, "watchtower_attack_icon", "round_red_transparent", false, true,
         UIIncomingMarchFrameHandler::kDanger},
        {{13, 4}, "scout_icon", "round_red_transparent", false, true,
         UIIncomingMarchFrameHandler::kDanger},
        {{13}, "watchtower_defensive_rally_icon", "round_blue_transparent", false, false,
         UIIncomingMarchFrameHandler::kSafe},
        {{3}, "watchtower_defensive_rally_icon", "round_blue_transparent", false, false,
         UIIncomingMarchFrameHandler::kDanger},  // none noted: the sprites stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        hub->m_PlayerIncomingMarches.clear();
        int id = 0;
        for (int type : c.types) Listed(fmt::format(R"({{"id": {}, "type": {}}})", ++id, type));
        button->gameObject().SetActive(true);
        button->UpdateView();
        frame->UpdateView();
        EXPECT_EQ(button->icon->spriteName(), c.icon);
        EXPECT_EQ(button->glow->spriteName(), c.glow);
        EXPECT_EQ(button->sideIndicator->gameObject().activeSelf(), c.side);
        EXPECT_EQ(button->dangerIndicator->activeSelf(), c.danger);
        engine::GameObject& border = *hub->uiComponents->incomingMarchesFrame;
        EXPECT_TRUE(border.activeSelf());
        EXPECT_EQ(border.GetChild(0)->GetComponent<w::Sprite>()->color(), c.frame);
    }
    EXPECT_EQ(button->sideIndicator->spriteName(), "watchtower_resource_indicator");

    // Its tap opens the watchtower's window, when there is a watchtower.
    GameManager::activeTileId = -1;
    button->OnClick();
    EXPECT_EQ(GameManager::activeTileId, -1);
    Watchtower(3);
    button->OnClick();
    EXPECT_EQ(GameManager::activeTileId, kTile);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->buildingDetails.get());

    // The last march gone: the button (following the event while shown) and the frame hide.
    hub->m_PlayerIncomingMarches.clear();
    GameManager::UpdateIncomingMarches.Raise();
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(hub->uiComponents->incomingMarchesFrame->activeSelf());
}

}  // namespace
}  // namespace zolt::test
