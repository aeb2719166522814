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
#include "map/support/MapJson.h"
#include "data/Monsters.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "items/Booster.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/Bookmark.h"
#include "core/Bonuses.h"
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

// Drives the map's tile windows on a game scene with a manual clock, checking their texts,
// buttons, colours and layout. A shared fixture places one world tile and makes it the active
// tile; a test gives that tile a record, reopens the window through the modal stack and reads what
// is displayed or taps it by path. Scouting, attacking, rallying and teleporting go to hooks that
// append a word to a list, so the list shows which action ran and in what order. Much of the state
// is static or held by the game singleton, so the fixture sets it before a test and clears it
// afterwards. Opening a window spends frames, and the expected times and amounts include them.
constexpr int kAlliance = 77;

// Looks a text up by its key, for the terms these tests compare that are not read through an
// accessor of L. The tests then follow the loaded language instead of fixed wording.
std::string Term(std::string_view term) {
    return engine::LocalizationManager::Instance().GetTranslation(term, true);
}

// Base of the window tests below. It owns the tile, the recorded actions and the reset of shared
// game state, while the derived fixtures add their window and their data. Since a base constructor
// runs first, a derived constructor can rely on the player, the tile and the hooks being in place.
class TileWindowsTest : public PushTest {
protected:
    // Members are initialised before this body runs, so the kingdoms are loaded before the player
    // and the tile are made.
    TileWindowsTest() : kingdoms_(SharedJson(kTileWindowKingdoms)) {
        RunFor(0.3);  // the start's blocker fades out
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Player(kAlliance);
        holder_ = &engine::GameObject::Create("Tiles");
        tile_ = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        tile_->localizedName = "Tile";
        // The tests hand the windows no tile. They change this one's position and record and then
        // open the window, so it has to stay the active tile throughout a test.
        hub->activeKingdomTile = tile_;
        // Starts without gatherings of the player; a test that needs one puts in its own record.
        hub->m_PlayerGatheringsInfo.clear();
        // Each hook only notes its name, so a tap can be checked without starting a march or
        // opening a further window. The fort rally also notes the level it was given, as in "fort
        // rally 3".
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
        // Landmark type 2 gives 15 percent of bonus 3. The landmark test reads this back as "+15%"
        // followed by the name of bonus 3, and the terrain test reaches it through area id 2.
        Game::LandmarkBonuses = {{2, {3, 15}}};
    }
    // The modals are hidden while the tile is still the active one, and the pointer to it is
    // dropped later. The rest empties static and singleton data that would otherwise be seen by
    // the next test in the same process.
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
        // Built for what its constructor does with a null kingdom list; the object itself is not
        // used. It mirrors the handler the fixture creates from the test kingdoms at the start.
        KingdomsHandler reset(nullptr);
    }

    // The player (id 1) at the castle (700, 400), in kingdom 1 or visiting another on a pass.
    static void Player(int allianceId, int kingdom = 1, int passFrom = 0) {
        // The doubled braces are literal braces for the formatter, and the single pairs take the
        // kingdom and the alliance. An alliance id of 0 stands for a player without one.
        auto user = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "x": 700, "y": 400, "k": {}, "allianceId": {}}})",
            kingdom, allianceId)));
        // Zero means no pass. A visitor's home kingdom comes from the pass, while "k" is the
        // kingdom he is in now: Player(kAlliance, 2, 1) is at home in 1 and visiting 2.
        if (passFrom != 0)
            user->SetKingdomPass(ParseJson(fmt::format(R"({{"fromKingdomId": {}}})", passFrom)));
        // Replaces the whole user, so nothing from an earlier call remains, such as a pass. Tests
        // call it before opening the window, so that the window is filled for the new player.
        Game::Instance().User = std::move(user);
    }
    // Moves the tile to the record's own position before attaching the record, so the two agree on
    // where they are. The record type selects the case under test, such as a gathering, a free
    // resource or a fort. A window that is already open should be reopened through Open
    // afterwards.
    template <typename Record>
    std::shared_ptr<Record> Select(std::string_view json) {
        auto record = std::make_shared<Record>(ParseJson(json));
        tile_->SetGridPosition(record->GridPosition());
        tile_->cacheResource = record;
        return record;
    }
    engine::GameObject& Panel(const engine::Ref<w::Panel>& panel) { return panel->gameObject(); }
    // Hides whatever is open first, so the window goes through a fresh opening even when it was
    // already shown. The two waits add up to four frames, 4/30 of a second on the clock, which the
    // expected countdowns and amounts have to allow for.
    void Open(engine::GameObject& modal) {
        UIModal::HideAll();
        Step(2);
        UIModal::Show(&modal, 0);
        Step(2);
    }
    // A failed ASSERT returns from this helper only, and the calling test goes on. The path in the
    // message tells which tap failed. The two frames afterwards let the result of the click settle
    // before the next check.
    void Tap(engine::GameObject& modal, std::string_view path) {
        ASSERT_EQ(w::Click(modal, path), w::ClickResult::Clicked) << path;
        Step(2);
    }
    // A path that does not exist counts as not shown, so a misspelt path satisfies an expectation
    // of false. An object below a hidden parent is not shown either.
    static bool Shown(engine::GameObject& modal, std::string_view path) {
        const engine::GameObject* o = modal.Find(path);
        return o && o->activeInHierarchy();
    }
    // Tells whether the button accepts clicks, not whether it can be seen; combine it with Shown
    // where both matter. A missing object or one without a button gives false.
    static bool Enabled(engine::GameObject& modal, std::string_view path) {
        const engine::GameObject* o = modal.Find(path);
        const auto* button = o ? o->GetComponent<w::Button>() : nullptr;
        return button && button->isEnabled();
    }
    // Which of the paths show, as one line.
    static std::string ShownOf(engine::GameObject& modal, std::vector<std::string> paths) {
        // The result follows the order of the given list, not that of the window tree, and each
        // name ends in "; ". Nothing shown gives an empty string, so one comparison covers both
        // the parts that must show and those that must not.
        std::string out;
        for (const auto& path : paths)
            if (Shown(modal, "Window/" + path)) out += path + "; ";
        return out;
    }
    // Item catalogue entries and owned counts.
    static void Items(std::string_view details, std::string_view owned) {
        // Replaces both the catalogue and the owned counts. The owned JSON maps an item id to a
        // count: {"2": 2} is two of item 2.
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(details));
        game.Items->PlayerItems = ParseJson(owned);
    }

    // Filled by the map hooks in the order the actions ran.
    std::vector<std::string> actions;
    WorldTile* tile_ = nullptr;

private:
    // No test calls this member. It is kept for the fixture's lifetime, while the tests use the
    // static functions of KingdomsHandler for coordinates.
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
    // Covers the progress block and the load row besides the buttons, as these also depend on who
    // holds the tile.
    std::string Buttons() {
        return ShownOf(Modal(), {"Buttons/Occupy", "Buttons/Recall", "Buttons/Scout",
                                 "Buttons/Attack", "Progress", "Grid/2 Total Load"});
    }
    // Turns 0 to 255 channels into the 0 to 1 floats of a colour, fully opaque, so that the
    // expected colours can be written as whole numbers.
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
    // At 2.5 a second, 10.9 s gather 27.25 units; the fraction is dropped and 1000 - 27 leaves
    // 973. After 400 s exactly 1000 are gathered and nothing is left.
    for (const Case& c : std::vector<Case>{{1000, 2.5f, 10.9, 973}, {1000, 2.5f, 400, 0}})
        EXPECT_EQ(KingdomTileGatheringWindow::RemainingAmount(c.amountLeft, c.speed, c.seconds),
                  c.left);
    // 100 already gathered plus 0.5 x 30 makes 115. The next line runs far past the end to show
    // that the total of 1000 is the upper limit.
    EXPECT_EQ(KingdomTileGatheringWindow::GatheredAmount(100, 1000, 0.5f, 30), 115);
    EXPECT_EQ(KingdomTileGatheringWindow::GatheredAmount(100, 1000, 0.5f, 1e9), 1000);
    // The gold bar shows the progress within the current unit. At 0.25 a second a unit takes 4 s,
    // so 37 s are nine whole units and 1 s of the tenth, a quarter of the bar.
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
    // The four frames of Open come on top of this and carry the elapsed time just past 11 s. At 3
    // a second that is 33 units, hence 967 left; 10.9 s alone would have given 32 and 968.
    clock.Advance(10.9);  // since the record arrived
    Open(Modal());
    EXPECT_EQ(Window().title->text(), "Tile - " + L::Level() + " 4");
    EXPECT_EQ(Window().resourceQuantity->text(), "967");  // 1000 - trunc(3 x 10.97)
    // The name's opening bracket comes out as "[[]", so a player's name is printed as typed and
    // cannot start a colour tag in the label.
    EXPECT_EQ(Window().owner->text(), "<RED> [[]ff0000]Osric");
    EXPECT_EQ(Window().coordinates->text(),
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString({600, 300}));
    EXPECT_EQ(Window().tipLabel->text(), L::GatherModalInfo());
    // By now more than 410 s at 3 a second have passed, over 1200 units against the 1000 the tile
    // held. The window must notice this in its own updates and close without a tap.
    clock.Advance(400);
    Step(3);
    EXPECT_FALSE(Modal().activeSelf());
    EXPECT_FALSE(UIModal::HasDisplayedModals());
}

TEST_F(GatheringWindowTest, EachRelationShowsItsButtonsAndColour) {
    // One row gives the player, the record and what the window must show for that pair. The flag
    // selects the record type: a gathering in progress, or a free tile with a quantity.
    struct Case {
        const char* name;
        int playerAlliance, kingdom, passFrom;
        const char* record;
        bool gathering;
        const char* buttons;
        engine::Color colour;
    };
    // The part shared by the gathering rows. With 500 left at 1 a second, the few frames of an
    // opening cannot empty the tile and close the window.
    const std::string gatheringAt = R"("x": 600, "y": 300, "gatheringSpeed": 1, "amountLeft": 500)";
    // The owner's colour goes by alliance, not by user. The player's own gathering is teal with an
    // alliance but has the red of a stranger's without one. Map x 600 lies in kingdom 1 and x 1100
    // in kingdom 2, so the free tiles change sides with the kingdom the player is in.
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
        // The player's record lies at (600, 300) in each case, even under somebody else's
        // gathering. The rows of other owners thus prove that a matching position alone does not
        // bring up the progress block or the recall button.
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
    // First row: 100 + 0.5 x 30 makes 115 of 1000, so the bar stands at 0.115. Second row: 0.25 x
    // 37 is 9.25, shown as 9, and the 37th second is a quarter of the way into the next unit.
    // Third row: 74 would be gathered, but the total stops it at 10.
    const std::vector<Case> cases = {
        {2, 0.5f, 100, 1000, 30, "115 / 1,000", 0.115f, 0},
        {6, 0.25f, 0, 1000, 37, "9 / 1,000", 0.009f, 0.25f},
        {6, 2, 0, 10, 37, "10 / 10", 1, 1},  // full: the gold bar stands at 1
        {2, 1, 0, 0, 5, "0 / 0", 0, 0},       // a total of 0 leaves the bar at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Player(kAlliance);
        // The large amount keeps the map's tile from running out while the clock advances. The
        // progress under test comes from the player's own gathering record set below, not from
        // this one.
        Select<GatheringCacheResource>(fmt::format(
            R"({{"x": 600, "y": 300, "gatheringSpeed": 1, "amountLeft": 100000, "userId": 1,
                "userAllianceId": 77, "resourceType": {}}})",
            c.type));
        hub->m_PlayerGatheringsInfo = {
            std::make_shared<PlayerGatheringCacheResource>(ParseJson(fmt::format(
                R"({{"id": 5, "speed": {}, "current_amount": {}, "total_amount": {}, "x": 600,
                    "y": 300, "resource_type": {}}})",
                c.speed, c.current, c.total, c.type)))};
        // The window is reused from row to row. The last row expects the gold bar at 0 directly
        // after a row that leaves it at 1, so the old value is cleared first.
        Window().golgGatherProgressbar->SetValue(0);
        // The player's record was made just before, so its elapsed time starts from here in each
        // row. Advancing the clock before creating it would count for nothing.
        clock.Advance(c.seconds);
        Open(Modal());
        EXPECT_EQ(Window().progressBarLabel->text(), c.label);
        EXPECT_NEAR(Window().progressBar->value(), c.bar, 1e-6);
        EXPECT_FLOAT_EQ(Window().golgGatherProgressbar->value(), c.gold);
        // Resource type 6 is the one with the gold bar; the type 2 rows must keep it hidden.
        EXPECT_EQ(Shown(Modal(), "Window/Progress/Gold"), c.type == 6);
    }
}

TEST_F(GatheringWindowTest, TheButtonsActOnTheShownTile) {
    Select<GatheringCacheResource>(
        R"({"x": 600, "y": 300, "gatheringSpeed": 1, "amountLeft": 500, "userId": 9,
            "userAllianceId": 5})");
    Open(Modal());
    // Scouting leaves the window open, which is why the next taps need no reopening. The attack at
    // the end does close it.
    Tap(Modal(), "Window/Buttons/Scout");
    Tap(Modal(), "Window/Buttons/Copy Coordinates");
    // Coordinates are given within the kingdom: the kingdom begins at x 512, so map x 600 becomes
    // 88, while y stays 300.
    EXPECT_NE(engine::Clipboard::Text().find(":88:300~"), std::string::npos)
        << engine::Clipboard::Text();
    Tap(Modal(), "Window/Buttons/Bookmark");
    const auto* bookmarks = hub->uiModals->bookmarksModal.get();
    ASSERT_TRUE(bookmarks->gameObject().activeSelf());
    EXPECT_EQ(bookmarks->avatarIndex, 1);  // a favourite
    // The bookmark dialog gets the position packed into one integer, made from the map coordinates
    // and not from the 88 shown to the player.
    EXPECT_EQ(bookmarks->m_coordinates1D, KingdomsHandler::GetGridPositionAsInt({600, 300}));
    // Reopening also hides the bookmark dialog, which would otherwise still lie on the modal
    // stack.
    Open(Modal());
    Tap(Modal(), "Window/Buttons/Attack");
    EXPECT_EQ(actions, (std::vector<std::string>{"scout", "attack"}));
    EXPECT_FALSE(UIModal::HasDisplayedModals());
}

TEST_F(GatheringWindowTest, TheFreeTilesLoadCountsTheTroopsAndTheRestingHero) {
    GameManager::troops = {
        std::make_shared<Troop>(ParseJson(R"({"type": 1, "tier": 1, "load": 10})")),
        std::make_shared<Troop>(ParseJson(R"({"type": 2, "tier": 3, "load": 25})"))};
    // The outer key is the tier and the inner one the troop type. 100 troops of load 10 and 4 of
    // load 25 carry 1000 + 100 = 1100 before bonuses. One count is a string on purpose of the
    // data: both forms must be read as numbers.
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
    // A player without troop data must count as carrying 0 and not fail. This also removes the
    // troops the test put into the singleton.
    Game::Instance().UserTroops = nullptr;
    EXPECT_EQ(KingdomTileGatheringWindow::GetTotalTroopsLoadCapacity(),
              Game::Instance().Bonuses.GetRealTroopLoad(0, true));
}

TEST_F(GatheringWindowTest, TheWindowTreeAsAPlayerSeesIt) {
    Select<GatheringCacheResource>(
        R"({"x": 600, "y": 300, "gatheringSpeed": 1, "resourceType": 2, "resourceLevel": 4,
            "userId": 9, "amountLeft": 5000, "userName": "Osric", "userAllianceId": 5,
            "userAllianceAcronym": "RED"})");
    Open(Modal());
    // Inactive objects are left out of the dump, so the grid goes from 1 to 3: the load row exists
    // but is hidden on an occupied tile. The amount is still 5,000 because four frames at 1 a
    // second do not complete a unit.
    EXPECT_EQ(w::Dump(*Modal().Find("Window"), {.includeInactive = false}),
              "Window [panel]\n"
              "  Frame [sprite \"frame\"] [collider]\n"
              "  Close [sprite \"btn_close\"] [collider] [button]\n"
              "  Title [label \"Tile - " + L::Level() + " 4\"]\n"
              "  Tip [label \"" + L::GatherModalInfo() + "\"]\n"
              "  Grid [grid]\n"
              "    1 Owner\n"
              "      Caption [label \"" + L::Owner() + "\"] [localize \"Owner\"]\n"
              "      Value [label \"<RED> Osric\"]\n"
              "    3 Quantity\n"
              "      Caption [label \"" + Term("ResourceQuantity") + "\"] [localize \"ResourceQuantity\"]\n"
              "      Value [label \"5,000\"]\n"
              "    4 Coordinates\n"
              "      Caption [label \"" + L::KingdomCoord() + "\"] [localize \"KingdomCoord\"]\n"
              "      Value [label \"[S:7  X:88  Y:300]\"]\n"
              "  Buttons\n"
              "    Scout [sprite \"btn_blue\"] [collider] [button]\n"
              "    Attack [sprite \"btn_red\"] [collider] [button]\n"
              "    Copy Coordinates [sprite \"btn_blue\"] [collider] [button]\n"
              "    Bookmark [sprite \"btn_blue\"] [collider] [button]\n");
}

// ===== The wonder

class WonderWindowTest : public TileWindowsTest {
protected:
    // Pins the wall clock after the base has run its opening frames. An expiry written as 02:00 on
    // that day is then 7200 s away, whatever the real time is.
    WonderWindowTest() {
        // 2026-01-01 00:00:00 UTC, so the records' dates read as times left.
        clock.SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)));
    }
    engine::GameObject& Modal() { return Panel(hub->uiModals->wonderBuildingTileDetails); }
    WonderTileDetailsWindow& Window() { return *Modal().GetComponent<WonderTileDetailsWindow>(); }
    // The extra text is pasted directly after the position, so it has to begin with a comma or be
    // empty. The wonder always stands at (768, 512), in kingdom 1.
    void Wonder(std::string_view extra) {
        Select<WonderCacheResource>(std::string(R"({"x": 768, "y": 512)") + std::string(extra) +
                                    "}");
    }
    std::string Parts() {
        return ShownOf(Modal(), {"No Owner", "Owned Labels", "Owned Buttons", "Not Owned Buttons"});
    }
    // Counts a button only if it is both visible and enabled. The result is therefore also empty
    // when the whole group is hidden because the player's alliance holds the wonder.
    std::string EnabledButtons() {
        std::string out;
        for (const char* b : {"Scout", "Attack", "Rally"})
            if (const std::string path = std::string("Window/Not Owned Buttons/") + b;
                Shown(Modal(), path) && Enabled(Modal(), path))
                out += b + std::string("; ");
        return out;
    }
};

TEST_F(WonderWindowTest, TheStatusLineAndItsTimer) {
    Wonder(R"(, "status": "contested")");
    Open(Modal());
    EXPECT_EQ(Window().statusLabel->text(), L::WonderStatusContestedNoTimer());
    // Without an expiry date a contested wonder has nothing to count down, so no repeating timer
    // may be running.
    EXPECT_FALSE(Window().IsInvoking("UpdateTimer"));

    Wonder(R"(, "status": "protected", "expireAt": "2026-01-01T02:00:00.000Z")");
    Open(Modal());
    // The two hours are reduced by the four frames of an opening, the same allowance as in the
    // tree test below.
    EXPECT_EQ(Window().statusLabel->text(),
              L::WonderStatusProtected() + " " + Utils::FormatTimeFriendly(7200 - 4 / 30.0f));
    EXPECT_TRUE(Window().IsInvoking("UpdateTimer"));

    Wonder(R"(, "status": "contested", "expireAt": "2026-01-01T00:00:30.000Z")");
    Open(Modal());
    EXPECT_EQ(Window().statusLabel->text(), L::WonderStatusContested() + " " +
                                                Utils::FormatTime(static_cast<float>(
                                                    Utils::GetTimeLeft(Window().cacheResource->ExpireAt))));
    // Three openings have used 12 frames, 0.4 s. With these 10 s, 19.6 of the 30 s remain, which
    // the label shows as 19. The 21 s that follow take the clock past the expiry.
    RunFor(10);
    EXPECT_EQ(Window().statusLabel->text(),
              L::WonderStatusContested() + " " + Utils::FormatTime(19));
    // The status runs out: the window closes itself.
    RunFor(21);
    EXPECT_FALSE(Modal().activeSelf());

    // Protected without a date: closed at the timer's first tick.
    Wonder(R"(, "status": "protected")");
    // The steps of Open with a third frame after Show, which gives the timer time for its first
    // tick. A protected wonder without a date has no time left, so that tick closes the window.
    UIModal::HideAll();
    Step(2);
    UIModal::Show(&Modal(), 0);
    Step(3);
    EXPECT_FALSE(Modal().activeSelf());
}

TEST_F(WonderWindowTest, TheKingTheButtonsAndThePanelByRelation) {
    struct Case {
        const char* name;
        const char* extra;
        int playerAlliance;
        int kingdom;
        const char* parts;
        const char* enabled;
        int bottom;
    };
    const char* king = R"(, "kingId": 4, "name": "[b]Arthur", "allianceId": 77,
        "allianceAcronym": "RT", "allianceName": "Round Table")";
    // Needs a name of its own because the rows keep the pointer from c_str(). A temporary string
    // would be gone before the loop reads them.
    const std::string contested = std::string(king) + R"(, "status": "contested")";
    // Ownership is a comparison of alliances: the same record shows the owner's buttons to
    // alliance 77 and the attacker's to alliance 5. Protection and a foreign kingdom leave the
    // attacker's buttons visible but disabled. The panel's bottom is at -268 for the owner and at
    // -334 otherwise, 66 units lower.
    const std::vector<Case> cases = {
        {"held by the player's alliance", contested.c_str(), kAlliance, 1,
         "Owned Labels; Owned Buttons; ", "", -268},
        {"held by another alliance", contested.c_str(), 5, 1,
         "Owned Labels; Not Owned Buttons; ", "Scout; Attack; Rally; ", -334},
        {"without a king", R"(, "status": "contested")", kAlliance, 1,
         "No Owner; Not Owned Buttons; ", "Scout; Attack; Rally; ", -334},
        {"protected", R"(, "status": "protected", "expireAt": "2026-01-02T00:00:00.000Z")",
         kAlliance, 1, "No Owner; Not Owned Buttons; ", "", -334},
        {"in another kingdom", R"(, "status": "contested")", kAlliance, 2,
         "No Owner; Not Owned Buttons; ", "", -334},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.playerAlliance, c.kingdom);
        Wonder(c.extra);
        Open(Modal());
        EXPECT_EQ(Parts(), c.parts);
        EXPECT_EQ(EnabledButtons(), c.enabled);
        EXPECT_EQ(Window().modalWindowPanel->bottomAnchor.absolute, c.bottom);
    }
    Player(5);
    // Without a status this time: the king, alliance and place labels do not depend on one. The
    // king's name carries a tag to show that it is escaped like a player's name.
    Wonder(king);
    Open(Modal());
    EXPECT_EQ(Window().kingLabel->text(), L::Replace(L::WonderKing(), "{NAME}", "[[]b]Arthur"));
    EXPECT_EQ(Window().allianceLabel->text(),
              L::Replace(L::WonderAlliance(), "{NAME}", "<RT>Round Table"));
    EXPECT_EQ(Window().kingdomLabel->text(), L::Kingdom() + ": Avalon");
    EXPECT_EQ(Window().coordinatesLabel->text(),
              L::KingdomCoord() + " " +
                  KingdomsHandler::GetDisplayCoordinatesWithKingdomString({768, 512}));
}

TEST_F(WonderWindowTest, TheWindowTreeAsAPlayerSeesIt) {
    Player(5);
    Wonder(R"(, "kingId": 4, "name": "Arthur", "allianceId": 77, "allianceAcronym": "RT",
        "allianceName": "Round Table", "status": "protected", "expireAt": "2026-01-01T02:00:00.000Z")");
    Open(Modal());
    // The three buttons stay in the tree but have their colliders off, so the hit test cannot
    // reach them while the wonder is protected.
    EXPECT_EQ(w::Dump(*Modal().Find("Window"), {.includeInactive = false}),
              "Window [panel]\n"
              "  Frame [sprite \"frame\"] [collider]\n"
              "  Close [sprite \"btn_close\"] [collider] [button]\n"
              "  Kingdom [label \"" + L::Kingdom() + ": Avalon\"]\n"
              "  Coordinates [label \"" + L::KingdomCoord() + " [S:7  X:256  Y:512]\"]\n"
              "  Status [label \"" + L::WonderStatusProtected() + " " +
                  Utils::FormatTimeFriendly(7200 - 4 / 30.0f) + "\"]\n"
              "  Owned Labels\n"
              "    King [label \"" + L::Replace(L::WonderKing(), "{NAME}", "Arthur") + "\"]\n"
              "    Alliance [label \"" +
                  L::Replace(L::WonderAlliance(), "{NAME}", "<RT>Round Table") + "\"]\n"
              "  Not Owned Buttons\n"
              "    Scout [sprite \"btn_blue\"] [collider off] [button disabled]\n"
              "    Attack [sprite \"btn_red\"] [collider off] [button disabled]\n"
              "    Rally [sprite \"btn_red\"] [collider off] [button disabled]\n");
}

TEST_F(WonderWindowTest, ARecordThatNeverComesUnblocksAndCloses) {
    // The tile has a position but no record, the state of a wonder whose data has yet to arrive.
    // The window then opens and blocks the interface while it waits.
    tile_->SetGridPosition({768, 512});
    tile_->cacheResource = nullptr;
    Open(Modal());
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_TRUE(Modal().activeSelf());
    // The record arrives: shown, the interface free again.
    tile_->cacheResource = std::make_shared<WonderCacheResource>(
        ParseJson(R"({"x": 768, "y": 512, "status": "contested"})"));
    // The window looks for the record by itself; nothing here tells it that one has come. It has
    // this long to notice it, fill its labels and release the block.
    RunFor(0.4);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(Window().statusLabel->text(), L::WonderStatusContestedNoTimer());

    tile_->cacheResource = nullptr;
    Open(Modal());
    // Brackets the limit of the wait. After about 9.6 s, opening included, the interface is still
    // blocked; one second later the window has given up and closed.
    RunFor(9.5);
    EXPECT_TRUE(GameManager::isUIBlocked);
    RunFor(1);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_FALSE(Modal().activeSelf());

    // Closed by the player while waiting: unblocked at once.
    Open(Modal());
    EXPECT_TRUE(GameManager::isUIBlocked);
    // The block is a static flag, not part of the window. Closing has to release it, or the
    // interface would stay locked with no window left to do so.
    UIModal::HideAll();
    Step(2);
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(WonderWindowTest, TheButtonsAndTheRallyRefusals) {
    Wonder(R"(, "status": "contested")");
    Open(Modal());
    Tap(Modal(), "Window/Not Owned Buttons/Scout");
    Tap(Modal(), "Window/Not Owned Buttons/Attack");
    Tap(Modal(), "Window/Not Owned Buttons/Rally");
    EXPECT_EQ(actions, (std::vector<std::string>{"scout", "attack", "rally"}));

    // The building and the alliance are checked when the button is tapped. The window stays open
    // while they change, and the same button gives a different refusal each time.
    Game::Instance().hasHallOfWarBuilding = false;
    Tap(Modal(), "Window/Not Owned Buttons/Rally");
    Game::Instance().hasHallOfWarBuilding = true;
    Player(0);
    Tap(Modal(), "Window/Not Owned Buttons/Rally");
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].title, L::RallyPointNoBuildingTitle());
    EXPECT_EQ(toasts[1].title, L::RallyJoinAlliancePopUpTitle());
    EXPECT_EQ(toasts[1].icon, "error_icon");
    // Still the three actions from before: a refused rally shows its message and never reaches the
    // hook.
    EXPECT_EQ(actions.size(), 3u);

    // The player has to be back in alliance 77 before the wonder is opened, as that is what brings
    // up the owner's buttons.
    Player(kAlliance);
    Wonder(R"(, "kingId": 4, "allianceId": 77, "status": "contested")");
    Open(Modal());
    Tap(Modal(), "Window/Owned Buttons/Reinforce");
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->uiWonderReinforcementsView.get());
    // Both of the owner's buttons lead to a full window instead of a modal, so the tile window is
    // opened again for the second one.
    Open(Modal());
    Tap(Modal(), "Window/Owned Buttons/Titles");
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->uiWonderView.get());
}

// ===== Monsters and forts

class MonsterWindowTest : public TileWindowsTest {
protected:
    // With level 4 as the last kill, level 5 may be attacked and level 6 may not. Reward 99 is
    // missing from the catalogue on purpose of the row test, and level 6 has no rewards at all.
    // Fort type 1 has a troop recommendation for level 3.
    MonsterWindowTest() {
        Game& game = Game::Instance();
        game.Monsters->InitDefault(SharedJson(
            R"({"levels": {"5": {"type": 1, "rewards": [2, 99, 3]}, "6": {"type": 1}}})"));
        game.Monsters->SetLastKilledMonsterLevel(4, KingdomType::Normal);
        Items(R"({"2": {"category": "teleport", "type": "beginner"},
                  "3": {"category": "teleport", "type": "advanced"}})",
              "{}");
        game.Forts = std::make_shared<FortsHandler>(ParseJson(
            R"({"1": {"levels": {"3": {"recommendedTroops": {"tier": 4, "amount": 25000}}}}})"));
    }
    engine::GameObject& Modal() { return Panel(hub->uiModals->monsterTileDetails); }
    MonsterTileDetailsWindow& Window() { return *Modal().GetComponent<MonsterTileDetailsWindow>(); }
    std::string Parts() {
        return ShownOf(Modal(), {"Buttons/Attack", "Buttons/Rally", "Recommended Troops",
                                 "Level Not Reached"});
    }
    // Describes the rows in list order as text and icon. Inactive rows are passed over, so one
    // that is merely switched off does not count as a reward.
    std::string Rewards() {
        std::string out;
        for (const auto& row : Window().listOfRewards)
            if (row->gameObject().activeSelf())
                out += row->label->text() + " (" + row->icon->spriteName() + "); ";
        return out;
    }
};

TEST_F(MonsterWindowTest, TheLevelGateTheKingdomGateAndTheFort) {
    struct Case {
        const char* name;
        const char* record;
        bool fort;
        const char* parts;
        bool enabled;
    };
    // The level gate applies within the player's kingdom: there, level 6 loses its attack button
    // and shows a notice instead. In another kingdom the same level shows the button, but
    // disabled. A fort offers a rally with recommended troops in place of the attack, and the
    // kingdom decides again whether it can be pressed.
    const std::vector<Case> cases = {
        {"level 5 after level 4", R"({"x": 600, "y": 300, "level": 5, "type": 1})", false,
         "Buttons/Attack; ", true},
        {"level 6 after level 4", R"({"x": 600, "y": 300, "level": 6, "type": 1})", false,
         "Level Not Reached; ", false},
        {"level 6 in another kingdom", R"({"x": 1100, "y": 300, "level": 6, "type": 1})", false,
         "Buttons/Attack; ", false},
        {"fort of level 3", R"({"x": 600, "y": 300, "level": 3, "type": 1})", true,
         "Buttons/Rally; Recommended Troops; ", true},
        {"fort in another kingdom", R"({"x": 1100, "y": 300, "level": 3, "type": 1})", true,
         "Buttons/Rally; Recommended Troops; ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fort)
            Select<MonsterFortCacheResource>(c.record);
        else
            Select<MonsterCacheResource>(c.record);
        Open(Modal());
        EXPECT_EQ(Parts(), c.parts);
        const char* button = c.fort ? "Window/Buttons/Rally" : "Window/Buttons/Attack";
        // The state is compared only for a visible button, so the false in the level 6 row is not
        // tested; that row is settled by the parts alone.
        if (Shown(Modal(), button)) EXPECT_EQ(Enabled(Modal(), button), c.enabled);
    }
    Select<MonsterCacheResource>(R"({"x": 600, "y": 300, "level": 6, "type": 1})");
    Open(Modal());
    // The notice names level 5, the one still to be beaten before level 6.
    EXPECT_EQ(Window().monsterLevelNotReachedLabel->text(),
              L::Replace(Term("MonsterLevelNotReached"), "{LEVEL}", "5"));
    EXPECT_EQ(Window().descriptionLabel->text(), L::ChanceToGetItems());
    // The wording is chosen when the window opens. The event can therefore be ended straight
    // after, and the labels checked below still hold the Halloween texts.
    hub->SetSpecialEventType(SpecialEventType::Halloween);
    Open(Modal());
    hub->SetSpecialEventType(SpecialEventType::None);
    EXPECT_EQ(Window().monsterLevelNotReachedLabel->text(),
              L::Replace(Term("MonsterLevelNotReachedHalloween"), "{LEVEL}", "5"));
    EXPECT_EQ(Window().descriptionLabel->text(), L::ChanceToGetItemsHalloween());
    Select<MonsterFortCacheResource>(R"({"x": 600, "y": 300, "level": 3, "type": 1})");
    Open(Modal());
    // The amount 25000 and tier 4 come from the fort data of the fixture, found by the fort's type
    // 1 and level 3.
    EXPECT_EQ(Window().reccommendedTroopsLabel->text(),
              L::Replace(L::Replace(L::MonsterFortPopupRecommendedTroops(), "{AMOUNT}", "25,000"),
                         "{TIER}", L::TroopTier() + " 4"));
    Tap(Modal(), "Window/Buttons/Rally");
    // The hook gets the level of the fort shown, 3, and not the recommended tier, 4.
    EXPECT_EQ(actions, (std::vector<std::string>{"fort rally 3"}));
}

TEST_F(MonsterWindowTest, TheRewardRowsSkipWhatTheCatalogueLacks) {
    // The three rows that come first whatever the level: experience, resources and the alliance
    // gift.
    const std::string fixed = L::XPResource() + " (xp_l); " + L::Resources() +
                              " (hidden_resource_l); " + L::AllianceGift() + " (alliance_gift); ";
    Select<MonsterCacheResource>(R"({"x": 600, "y": 300, "level": 5, "type": 1})");
    Open(Modal());
    const auto beginner = Game::Instance().Items->GetItem("2");
    const auto advanced = Game::Instance().Items->GetItem("3");
    // The level lists 2, 99 and 3. The unknown 99 leaves neither an empty row nor a gap, and the
    // other two keep their order.
    EXPECT_EQ(Rewards(), fixed + beginner->GetTitle() + " (teleport_beginner); " +
                             advanced->GetTitle() + " (teleport_advanced); ");
    EXPECT_EQ(Window().titleLabel->text(),
              L::Replace(L::Replace(L::MonsterLevelTitlePopUp(), "{MONSTER}",
                                    std::dynamic_pointer_cast<MonsterCacheResource>(
                                        tile_->cacheResource)->Name),
                         "{LEVEL}", "5"));
    // A level without rewards: the fixed rows only.
    Select<MonsterCacheResource>(R"({"x": 600, "y": 300, "level": 6, "type": 1})");
    // The window showed five rows just before, so this also proves that the two item rows do not
    // linger for a level without rewards.
    Open(Modal());
    EXPECT_EQ(Rewards(), fixed);
}

// ===== Terrain and forest

class TeleportWindowsTest : public TileWindowsTest {
protected:
    engine::GameObject& Terrain() { return Panel(hub->uiModals->terrainTileDetails); }
    engine::GameObject& Forest() { return Panel(hub->uiModals->wonderForestTileDetails); }
    TerrainTileDetailsWindow& TerrainWindow() {
        return *Terrain().GetComponent<TerrainTileDetailsWindow>();
    }
    ForestTileDetailsWindow& ForestWindow() {
        return *Forest().GetComponent<ForestTileDetailsWindow>();
    }
    // A plain map record without a resource, monster or castle, which is what the terrain and
    // forest windows open on.
    void EmptyTile(Vector2 at) {
        tile_->SetGridPosition(at);
        tile_->cacheResource = std::make_shared<MapCacheResource>(at, Vector2{});
    }
};

TEST_F(TeleportWindowsTest, TheTeleportLineNamesTheKindAMapTeleportSpends) {
    const std::string details = R"({"2": {"category": "teleport", "type": "beginner"},
        "3": {"category": "teleport", "type": "advanced"},
        "4": {"category": "teleport", "type": "random"}})";
    struct Case {
        const char* owned;
        std::string terrain, forest;
    };
    const std::string label = L::NumberOfTeleportsAvailable();
    // Beginner teleports are named first, then advanced ones, and the counts are not added up: 2,
    // 3 and 1 owned show as "2 x". Random teleports do not count here, so five of them still read
    // as 0. The forest shows the same choice with markup around it.
    const std::vector<Case> cases = {
        {R"({"2": 2, "3": 3, "4": 1})", label + ": 2 x " + L::BeginnerTeleport(),
         "[b]" + label + ": [/b][FFFFAAFF]2 x " + L::BeginnerTeleport() + "[-]"},
        {R"({"3": 3, "4": 1})", label + ": 3 x " + L::AdvancedTeleport(),
         "[b]" + label + ": [/b][FFFFAAFF]3 x " + L::AdvancedTeleport() + "[-]"},
        {R"({"4": 5})", label + ": 0", "[b]" + label + ": [/b][FFFFAAFF]: 0 [-]"},
    };
    EmptyTile({600, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        // Set before the windows are opened, since both fill their teleport line from the owned
        // items at that point.
        Items(details, c.owned);
        Open(Terrain());
        EXPECT_EQ(TerrainWindow().numberOfTeleportsLabel->text(), c.terrain);
        Open(Forest());
        EXPECT_EQ(ForestWindow().numberOfTeleportsLabel->text(), c.forest);
    }
}

TEST_F(TeleportWindowsTest, TheTeleportButtonOffKingdomBordersAndUndefinedKingdoms) {
    struct Case {
        Vector2 at;
        bool enabled;
    };
    // Kingdoms begin at multiples of 512 in x and of 1024 in y. The second and third positions lie
    // exactly on such a border, and x 5000 lies outside the kingdoms of the test data.
    for (const Case& c : std::vector<Case>{{{600, 300}, true},
                                           {{512, 300}, false},
                                           {{600, 1024}, false},
                                           {{5000, 300}, false}}) {
        SCOPED_TRACE(fmt::format("{},{}", c.at.x, c.at.y));
        EmptyTile(c.at);
        Open(Terrain());
        EXPECT_EQ(Enabled(Terrain(), "Window/Teleport"), c.enabled);
        Open(Forest());
        EXPECT_EQ(Enabled(Forest(), "Window/Content/Teleport"), c.enabled);
    }
    // With no record on the tile the forest window still opens, but it must not offer a teleport.
    tile_->cacheResource = nullptr;
    Open(Forest());
    EXPECT_FALSE(Enabled(Forest(), "Window/Content/Teleport"));
    EmptyTile({600, 300});
    Open(Terrain());
    Tap(Terrain(), "Window/Teleport");
    Open(Forest());
    Tap(Forest(), "Window/Content/Teleport");
    EXPECT_EQ(actions, (std::vector<std::string>{"teleport", "teleport"}));
}

TEST_F(TeleportWindowsTest, ThePeaceShieldWarningOfTheForest) {
    EmptyTile({600, 300});
    auto& game = Game::Instance();
    // Read from the window rather than written as a number, so the expected layout follows the
    // height of the warning.
    const int warning = ForestWindow().activeShieldWarning->height();
    struct Case {
        const char* name;
        std::uint32_t seconds;
        bool shown;
    };
    // The first two rows have the same 0 seconds and differ by name: "none" adds no shield at all,
    // while the second adds one that has run out. Neither may show the warning.
    for (const Case& c : std::vector<Case>{{"none", 0, false},
                                           {"ended: 0 s left", 0, false},
                                           {"100 s left", 100, true}}) {
        SCOPED_TRACE(c.name);
        // Another boost with time left is active in each row. It must not be taken for a peace
        // shield.
        game.ActiveBoosts = {std::make_shared<Booster>(50, 10, "troopLoadBooster")};
        if (std::string(c.name) != "none")
            game.ActiveBoosts.push_back(std::make_shared<Booster>(c.seconds, 0, "peaceShield"));
        Open(Forest());
        EXPECT_EQ(Shown(Forest(), "Window/Shield Warning"), c.shown);
        // The content's bottom anchor is 15 with the warning shown. Without it the anchor changes
        // by exactly the height of the warning.
        EXPECT_EQ(ForestWindow().content->bottomAnchor.absolute, c.shown ? 15 : warning + 15);
    }
    // Reads the window as the last row of the loop left it, still on the tile at (600, 300).
    EXPECT_EQ(ForestWindow().kingdomLabel->text(),
              "[b]" + L::Kingdom() + ": [/b][FFFFAAFF]Avalon[-]");
    EXPECT_EQ(ForestWindow().coordinatesLabel->text(),
              "[b]" + L::KingdomCoord() + " [/b][FFFFAAFF]" +
                  KingdomsHandler::GetDisplayCoordinatesWithKingdomString({600, 300}) + "[-]");
}

TEST_F(TeleportWindowsTest, TheTerrainWindowAsAPlayerSeesIt) {
    EmptyTile({1100, 300});
    // Area 2 refers to the landmark bonus set by the base fixture and brings up the bonus line.
    tile_->LandmarkAreaID = 2;
    Items("{}", "{}");
    Open(Terrain());
    // The kingdom's name contains a colour tag and is escaped like a player's name. The teleport
    // button is enabled although the tile lies outside the player's kingdom and no teleport is
    // owned: neither is a condition for the button.
    EXPECT_EQ(w::Dump(*Terrain().Find("Window"), {.includeInactive = false}),
              "Window [panel]\n"
              "  Frame [sprite \"frame\"] [collider]\n"
              "  Close [sprite \"btn_close\"] [collider] [button]\n"
              "  Title [label \"Tile\"]\n"
              "  Kingdom [label \"" + L::Kingdom() + ": [[]00ff00]Lyonesse\"]\n"
              "  Coordinates [label \"" + L::KingdomCoord() + " " +
                  KingdomsHandler::GetDisplayCoordinatesWithKingdomString({1100, 300}) + "\"]\n"
              "  Teleports [label \"" + L::NumberOfTeleportsAvailable() + ": 0\"]\n"
              "  Bonus\n"
              "    Label [label \"" + UILandmarkTileModal::GetLandmarkTileBonus(2) + "\"]\n"
              "  Teleport [sprite \"btn_green\"] [collider] [button]\n"
              "  Bookmark [sprite \"btn_blue\"] [collider] [button]\n");
    // A bookmark on the tile hides the button; without a landmark the bonus line goes.
    Game::Instance().Bookmarks.push_back(std::make_shared<Bookmark>(
        Bookmark::AvatarType::Favourite, KingdomsHandler::GetGridPositionAsInt({1100, 300}),
        "Camp", 0));
    // Leaves the tile without a landmark area. Together with the bookmark added above, which
    // matches by packed position, this takes away two parts at once and leaves the teleport
    // button.
    tile_->LandmarkAreaID.reset();
    Open(Terrain());
    EXPECT_EQ(ShownOf(Terrain(), {"Bonus", "Bookmark", "Teleport"}), "Teleport; ");
}

// ===== Landmarks

TEST_F(TileWindowsTest, TheLandmarkModalAndTheCastlesBonusDisplay) {
    // Landmark 1 is of type 2, the type the base fixture gives a bonus of 15 percent. Position and
    // name are then set directly, so the test does not depend on how they are read from the JSON.
    Game::KingdomLandmarks[1] = Landmark(1, 2, ParseJson(R"({"x": 600, "y": 300})"));
    Game::KingdomLandmarks[1].Coordinates = {600, 300};
    Game::KingdomLandmarks[1].Name = "Stonehenge";
    tile_->SetGridPosition({600, 300});
    tile_->cacheResource = std::make_shared<MapCacheResource>(Vector2{600, 300}, Vector2{});
    engine::GameObject& modal = hub->uiModals->landmarkTileModal->gameObject();
    Open(modal);
    EXPECT_EQ(hub->uiModals->landmarkTileModal->modalTitle->text(), "Stonehenge");
    // The number 3 is the kind of bonus and 15 its percentage, both taken from the entry for type
    // 2.
    EXPECT_EQ(hub->uiModals->landmarkTileModal->modalBonus->text(),
              L::Bonus() + ": +15% " + Bonuses::GetBonusLocalizedName(3));
    // Another tile keeps the landmark shown before.
    tile_->cacheResource = std::make_shared<MapCacheResource>(Vector2{610, 300}, Vector2{});
    Open(modal);
    EXPECT_EQ(hub->uiModals->landmarkTileModal->modalTitle->text(), "Stonehenge");

    // The scene's display sits on the map's view; one of its own shows what it does.
    ASSERT_NE(hub->uiComponents->kingdomView->GetComponentInChildren<UITileBonusDisplay>(
                  engine::Inactive::Include),
              nullptr);
    // The holder is switched off before the display is built on it. The display thus first becomes
    // active after the radius is set, and its first evaluation already uses the right value.
    engine::GameObject& holder = MakeObject("Display Holder");
    holder.SetActive(false);
    UITileBonusDisplay* display = &UITileBonusDisplay::Build(holder);
    // The castle is 100 away from the landmark in both directions, about 141 in a straight line:
    // inside a radius of 200 and outside one of 50.
    Game::Instance().LandmarkRadius = 200;  // the castle (700, 400) lies within it
    holder.SetActive(true);
    EXPECT_FALSE(display->displayElements->activeSelf());  // until the frame's end
    Step();
    EXPECT_TRUE(display->displayElements->activeSelf());
    EXPECT_EQ(display->bonus->text(), hub->uiModals->landmarkTileModal->modalBonus->text());
    Game::Instance().LandmarkRadius = 50;
    // Switching the holder off and on makes the display evaluate the distance again with the
    // smaller radius.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_FALSE(display->displayElements->activeSelf());
    // The elements are hidden at first in either case, so the check before this frame proves
    // little. After it, they would have appeared if the castle were in range.
    Step();
    EXPECT_FALSE(display->displayElements->activeSelf());
}

}  // namespace
}  // namespace zolt::test
