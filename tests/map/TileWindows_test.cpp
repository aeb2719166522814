// The resource, wonder, monster, terrain, forest and landmark windows on the game scene, opened
// through the modal stack on the selected 2D tile and clicked through the hit test: the gathered
// amount and progress on the manual clock, the buttons of each relation, the wonder's status and
// its wait for the record, the monster's gates and reward rows, the teleport line, the peace
// shield warning, and the landmark bonus texts.
#include "core/Game.h"
#include "core/GameManager.h"
#include "city/Troop.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "data/Monsters.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "items/Booster.h"
#include "items/ItemsHandler.h"
#include "map/ForestTileDetailsWindow.h"
#include "map/FortsHandler.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomTileGatheringWindow.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "map/MapHooks.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/MonsterTileDetailsWindow.h"
#include "map/TerrainTileDetailsWindow.h"
#include "map/UIBookmarksModal.h"
#include "map/UILandmarkTileModal.h"
#include "map/UITileBonusDisplay.h"
#include "map/WonderCacheResource.h"
#include "map/WonderTileDetailsWindow.h"
#include "map/WorldTile.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using L = ScriptLocalization;
namespace w = engine::widgets;

constexpr int kAlliance = 77;
// Kingdom 1 (displayed 7) holds the player's castle; kingdom 2 (displayed 8) is next to it.
constexpr std::string_view kKingdoms =
    R"({"1": {"displayedId": 7, "name": "Avalon"}, "2": {"displayedId": 8, "name": "[00ff00]Lyonesse"}})";

std::string Term(std::string_view term) {
    return engine::LocalizationManager::Instance().GetTranslation(term, true);
}

class TileWindowsTest : public PushTest {
protected:
    TileWindowsTest() : kingdoms_(SharedJson(kKingdoms)) {
        RunFor(0.3);  // the start's blocker fades out
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Player(kAlliance);
        holder_ = &engine::GameObject::Create("Tiles");
        tile_ = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        tile_->localizedName = "Tile";
        hub->activeKingdomTile = tile_;
        hub->m_PlayerGatheringsInfo.clear();
        MapHooks::StartScout = [this] { actions.push_back("scout"); };
        MapHooks::ShowAttackWindow = [this] { actions.push_back("attack"); };
        MapHooks::ShowRallyWindow = [this] { actions.push_back("rally"); };
        MapHooks::ShowRallyFortWindow = [this](std::int32_t level) {
            actions.push_back("fort rally " + std::to_string(level));
        };
        MapHooks::StartTeleport = [this] { actions.push_back("teleport"); };
        Game& game = Game::Instance();
        game.Bookmarks.clear();
        game.BookmarksCapacity = 5;
        game.ActiveBoosts.clear();
        game.hasHallOfWarBuilding = true;
        Game::LandmarkBonuses = {{2, {3, 15}}};
    }
    ~TileWindowsTest() override {
        UIModal::HideAll();
        Game& game = Game::Instance();
        game.Bookmarks.clear();
        game.BookmarksCapacity = 0;
        game.ActiveBoosts.clear();
        game.hasHallOfWarBuilding = false;
        game.Items->ItemDetails(nullptr);
        Game::LandmarkBonuses.clear();
        Game::KingdomLandmarks = {};
        GameManager::troops.clear();
        hub->activeKingdomTile = nullptr;
        hub->m_PlayerGatheringsInfo.clear();
        KingdomsHandler reset(nullptr);
    }

    // The player (id 1) at the castle (700, 400), in kingdom 1 or visiting another on a pass.
    static void Player(int allianceId, int kingdom = 1, int passFrom = 0) {
        auto user = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "x": 700, "y": 400, "k": {}, "allianceId": {}}})",
            kingdom, allianceId)));
        if (passFrom != 0)
            user->SetKingdomPass(ParseJson(fmt::format(R"({{"fromKingdomId": {}}})", passFrom)));
        Game::Instance().User = std::move(user);
    }
    template <typename Record>
    std::shared_ptr<Record> Select(std::string_view json) {
        auto record = std::make_shared<Record>(ParseJson(json));
        tile_->SetGridPosition(record->GridPosition());
        tile_->cacheResource = record;
        return record;
    }
    engine::GameObject& Panel(const engine::Ref<w::Panel>& panel) { return panel->gameObject(); }
    void Open(engine::GameObject& modal) {
        UIModal::HideAll();
        Step(2);
        UIModal::Show(&modal, 0);
        Step(2);
    }
    void Tap(engine::GameObject& modal, std::string_view path) {
        ASSERT_EQ(w::Click(modal, path), w::ClickResult::Clicked) << path;
        Step(2);
    }
    static bool Shown(engine::GameObject& modal, std::string_view path) {
        const engine::GameObject* o = modal.Find(path);
        return o && o->activeInHierarchy();
    }
    static bool Enabled(engine::GameObject& modal, std::string_view path) {
        const engine::GameObject* o = modal.Find(path);
        const auto* button = o ? o->GetComponent<w::Button>() : nullptr;
        return button && button->isEnabled();
    }
    // Which of the paths show, as one line.
    static std::string ShownOf(engine::GameObject& modal, std::vector<std::string> paths) {
        std::string out;
        for (const auto& path : paths)
            if (Shown(modal, "Window/" + path)) out += path + "; ";
        return out;
    }
    // Item catalogue entries and owned counts.
    static void Items(std::string_view details, std::string_view owned) {
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(details));
        game.Items->PlayerItems = ParseJson(owned);
    }

    std::vector<std::string> actions;
    WorldTile* tile_ = nullptr;

private:
    KingdomsHandler kingdoms_;
    engine::GameObject* holder_ = nullptr;
};

// ===== The resource tile

class GatheringWindowTest : public TileWindowsTest {
protected:
    engine::GameObject& Modal() { return Panel(hub->uiModals->resourceGatherTileDetails); }
    KingdomTileGatheringWindow& Window() {
        return *Modal().GetComponent<KingdomTileGatheringWindow>();
    }
    std::string Buttons() {
        return ShownOf(Modal(), {"Buttons/Occupy", "Buttons/Recall", "Buttons/Scout",
                                 "Buttons/Attack", "Progress", "Grid/2 Total Load"});
    }
    static engine::Color Rgb(int r, int g, int b) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, 1};
    }
};

TEST_F(GatheringWindowTest, TheAmountsOnTheClock) {
    struct Case {
        std::int32_t amountLeft;
        float speed;
        double seconds;
        std::int64_t left;
    };
    for (const Case& c : std::vector<Case>{{1000, 2.5f, 10.9, 973}, {1000, 2.5f, 400, 0}})
        EXPECT_EQ(KingdomTileGatheringWindow::RemainingAmount(c.amountLeft, c.speed, c.seconds),
                  c.left);
    EXPECT_EQ(KingdomTileGatheringWindow::GatheredAmount(100, 1000, 0.5f, 30), 115);
    EXPECT_EQ(KingdomTileGatheringWindow::GatheredAmount(100, 1000, 0.5f, 1e9), 1000);
    EXPECT_FLOAT_EQ(KingdomTileGatheringWindow::GoldProgress(0.25f, 37), 0.25f);
    // Faster than a unit a second, or no speed at all: one-second steps, never a division by 0.
    EXPECT_FLOAT_EQ(KingdomTileGatheringWindow::GoldProgress(2, 37.5), 0);
    EXPECT_FLOAT_EQ(KingdomTileGatheringWindow::GoldProgress(0, 37.5), 0);
}

TEST_F(GatheringWindowTest, AGatheredTileCountsDownAndClosesWhenEmpty) {
    Select<GatheringCacheResource>(
        R"({"x": 600, "y": 300, "gatheringSpeed": 3, "resourceType": 2, "resourceLevel": 4,
            "userId": 9, "amountLeft": 1000, "userName": "[ff0000]Osric", "userAllianceId": 5,
            "userAllianceAcronym": "RED"})");
    clock.Advance(10.9);  // since the record arrived
    Open(Modal());
    EXPECT_EQ(Window().title->text(), "Tile - " + L::Level() + " 4");
    EXPECT_EQ(Window().resourceQuantity->text(), "967");  // 1000 - trunc(3 x 10.97)
    EXPECT_EQ(Window().owner->text(), "<RED> [[]ff0000]Osric");
    EXPECT_EQ(Window().coordinates->text(),
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString({600, 300}));
    EXPECT_EQ(Window().tipLabel->text(), L::GatherModalInfo());
    clock.Advance(400);
    Step(3);
    EXPECT_FALSE(Modal().activeSelf());
    EXPECT_FALSE(UIModal::HasDisplayedModals());
}

TEST_F(GatheringWindowTest, EachRelationShowsItsButtonsAndColour) {
    struct Case {
        const char* name;
        int playerAlliance, kingdom, passFrom;
        const char* record;
        bool gathering;
        const char* buttons;
        engine::Color colour;
    };
    const std::string gatheringAt = R"("x": 600, "y": 300, "gatheringSpeed": 1, "amountLeft": 500)";
    const std::vector<Case> cases = {
        {"own gathering", kAlliance, 1, 0, R"("userId": 1, "userAllianceId": 77)", true,
         "Buttons/Recall; Progress; ", Rgb(0, 152, 152)},
        {"own gathering without alliance", 0, 1, 0, R"("userId": 1)", true,
         "Buttons/Recall; Progress; ", Rgb(156, 42, 42)},
        {"another alliance's gathering", kAlliance, 1, 0, R"("userId": 9, "userAllianceId": 5)",
         true, "Buttons/Scout; Buttons/Attack; ", Rgb(156, 42, 42)},
        {"the alliance's gathering", kAlliance, 1, 0, R"("userId": 9, "userAllianceId": 77)",
         true, "", Rgb(55, 73, 141)},
        {"free tile in the kingdom", kAlliance, 1, 0, R"("x": 600, "y": 300, "type": 2)", false,
         "Buttons/Occupy; Grid/2 Total Load; ", Rgb(52, 114, 0)},
        {"free tile in another kingdom", kAlliance, 1, 0, R"("x": 1100, "y": 300, "type": 2)",
         false, "Grid/2 Total Load; ", Rgb(52, 114, 0)},
        // Visiting kingdom 2 on a pass from kingdom 1: the gold tile there is not for him, an
        // ordinary one is.
        {"gold tile outside the home kingdom", kAlliance, 2, 1, R"("x": 1100, "y": 300, "type": 6)",
         false, "Grid/2 Total Load; ", Rgb(52, 114, 0)},
        {"ordinary tile outside the home kingdom", kAlliance, 2, 1,
         R"("x": 1100, "y": 300, "type": 2)", false, "Buttons/Occupy; Grid/2 Total Load; ",
         Rgb(52, 114, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.playerAlliance, c.kingdom, c.passFrom);
        hub->m_PlayerGatheringsInfo = {std::make_shared<PlayerGatheringCacheResource>(ParseJson(
            R"({"id": 5, "speed": 1, "total_amount": 100, "x": 600, "y": 300})"))};
        if (c.gathering)
            Select<GatheringCacheResource>("{" + gatheringAt + ", " + c.record + "}");
        else
            Select<GatherPointCacheResource>(std::string("{") + c.record + R"(, "quantity": 800})");
        Open(Modal());
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(Window().owner->color(), c.colour);
    }
}

TEST_F(GatheringWindowTest, TheOwnGatheringsProgressAndTheGoldBar) {
    struct Case {
        int type;
        float speed;
        std::int32_t current, total;
        double seconds;
        const char* label;
        float bar;
        float gold;
    };
    const std::vector<Case> cases = {
        {2, 0.5f, 100, 1000, 30, "115 / 1,000", 0.115f, 0},
        {6, 0.25f, 0, 1000, 37, "9 / 1,000", 0.009f, 0.25f},
        {6, 2, 0, 10, 37, "10 / 10", 1, 1},  // full: the gold bar stands at 1
        {2, 1, 0, 0, 5, "0 / 0", 0, 0},       // a total of 0 leaves the bar at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Player(kAlliance);
        Select<GatheringCacheResource>(fmt::format(
            R"({{"x": 600, "y": 300, "gatheringSpeed": 1, "amountLeft": 100000, "userId": 1,
                "userAllianceId": 77, "resourceType": {}}})",
            c.type));
        hub->m_PlayerGatheringsInfo = {
            std::make_shared<PlayerGatheringCacheResource>(ParseJson(fmt::format(
                R"({{"id": 5, "speed": {}, "current_amount": {}, "total_amount": {}, "x": 600,
                    "y": 300, "resource_type": {}}})",
                c.speed, c.current, c.total, c.type)))};
        Window().golgGatherProgressbar->SetValue(0);
        clock.Advance(c.seconds);
        Open(Modal());
        EXPECT_EQ(Window().progressBarLabel->text(), c.label);
        EXPECT_NEAR(Window().progressBar->value(), c.bar, 1e-6);
        EXPECT_FLOAT_EQ(Window().golgGatherProgressbar->value(), c.gold);
        EXPECT_EQ(Shown(Modal(), "Window/Progress/Gold"), c.type == 6);
    }
}

TEST_F(GatheringWindowTest, TheButtonsActOnTheShownTile) {
    Select<GatheringCacheResource>(
        R"({"x": 600, "y": 300, "gatheringSpeed": 1, "amountLeft": 500, "userId": 9,
            "userAllianceId": 5})");
    Open(Modal());
    Tap(Modal(), "Window/Buttons/Scout");
    Tap(Modal(), "Window/Buttons/Copy Coordinates");
    EXPECT_NE(engine::Clipboard::Text().find(":88:300~"), std::string::npos)
        << engine::Clipboard::Text();
    Tap(Modal(), "Window/Buttons/Bookmark");
    const auto* bookmarks = hub->uiModals->bookmarksModal.get();
    ASSERT_TRUE(bookmarks->gameObject().activeSelf());
    EXPECT_EQ(bookmarks->avatarIndex, 1);  // a favourite
    EXPECT_EQ(bookmarks->m_coordinates1D, KingdomsHandler::GetGridPositionAsInt({600, 300}));
    Open(Modal());
    Tap(Modal(), "Window/Buttons/Attack");
    EXPECT_EQ(actions, (std::vector<std::string>{"scout", "attack"}));
    EXPECT_FALSE(UIModal::HasDisplayedModals());
}

TEST_F(GatheringWindowTest, TheFreeTilesLoadCountsTheTroopsAndTheRestingHero) {
    GameManager::troops = {
        std::make_shared<Troop>(ParseJson(R"({"type": 1, "tier": 1, "load": 10})")),
        std::make_shared<Troop>(ParseJson(R"({"type": 2, "tier": 3, "load": 25})"))};
    Game::Instance().UserTroops = SharedJson(R"({"1": {"1": 100}, "3": {"2": "4"}})");
    EXPECT_EQ(KingdomTileGatheringWindow::GetTotalTroopsLoadCapacity(),
              Game::Instance().Bonuses.GetRealTroopLoad(1100, true));
    Select<GatherPointCacheResource>(R"({"x": 600, "y": 300, "type": 2, "level": 3, "quantity": 800})");
    Open(Modal());
    EXPECT_EQ(Window().totalLoadAvailable->text(),
              Utils::FormatNumber(Game::Instance().Bonuses.GetRealTroopLoad(1100, true)));
    EXPECT_EQ(Window().resourceQuantity->text(), "800");
    EXPECT_EQ(Window().owner->text(), L::Unoccupied());
    EXPECT_EQ(Window().totalLoadLabel->text(), Term("TotalLoadAvailable"));
    Game::Instance().UserTroops = nullptr;
    EXPECT_EQ(KingdomTileGatheringWindow::GetTotalTroopsLoadCapacity(),
              Game::Instance().Bonuses.GetRealTroopLoad(0, true));
}

}  // namespace
}  // namespace zolt::test
