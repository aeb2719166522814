// The castle window on the game scene, opened through the modal stack on the selected 2D tile and
// clicked through the hit test: the detail lines (left to right and right to left, server text
// escaped), the groups, rows and panel offsets of each relation, the titles and their rotation,
// the rally check's order, send resources, the bookmark and the hand-overs to mail, alliance and
// marches.
#include "comms/DestinationUser.h"
#include "comms/UICompose.h"
#include "comms/UIMail.h"
#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "map/support/MapJson.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Markup.h"
#include "map/Bookmark.h"
#include "map/CastleCacheResource.h"
#include "map/KingdomTileDetailsWindow.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/UIBookmarksModal.h"
#include "map/UILandmarkTileModal.h"
#include "map/WorldTile.h"
#include "marches/MarchHooks.h"
#include "marches/Rally.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using L = ScriptLocalization;
namespace w = engine::widgets;

// The JSON fragments in the tests write this id out as 77, so a change here has to be made in
// those strings too, or the alliance castles turn into foreign ones.
constexpr int kAlliance = 77;
// Must match the x and y that Player() writes into the user record, 700 and 400.
const Vector2 kOwnCastle{700, 400};

// Fixture that puts one 2D tile and one user in place, opens the real window from the hub's modals
// on that tile, and replaces the operations behind the buttons with hooks that log to actions. The
// user, bookmarks, view mode and hooks are static state, so the constructor sets what the tests
// start from and the destructor undoes much of it.
class KingdomTileDetailsTest : public PushTest {
protected:
    KingdomTileDetailsTest() : kingdoms_(SharedJson(kTileWindowKingdoms)) {
        RunFor(0.3);  // the start's blocker fades out
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
        // Tests that never call Player() themselves run as a rank 4 member of alliance 77.
        Player(kAlliance, 4, "");
        holder_ = &engine::GameObject::Create("Tiles");
        tile_ = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        tile_->localizedName = "Castle";
        // The window finds its castle through this hub pointer, so tests change tile_ and reopen
        // rather than hand the window a record.
        hub->activeKingdomTile = tile_;
        // The hooks append in call order, so comparing the whole vector checks the order of the
        // operations and also that nothing else was logged.
        MapHooks::StartScout = [this] { actions.push_back("scout"); };
        MapHooks::ShowAttackWindow = [this] { actions.push_back("attack"); };
        MapHooks::ShowRallyWindow = [this] { actions.push_back("rally"); };
        MapHooks::ShowReinforceModal = [this](Vector2 p) {
            actions.push_back(fmt::format("reinforce {},{}", p.x, p.y));
        };
        // Reads the member at call time through the captured fixture, so a test can change
        // freeSlots after construction and the next click sees the new value.
        MapHooks::NrOfAvailableMarchesLeft = [this] { return freeSlots; };
        // Logs owner id, name, real kingdom and display position, for example "send 9 Osric 1
        // 138,380" for a castle at grid 650,380.
        MapHooks::SendResourcesSetMarch = [this](const AllianceMember& m) {
            actions.push_back(fmt::format("send {} {} {} {},{}", m.Value, m.Name, m.RealK,
                                          m.DisplayX, m.DisplayY));
        };
        MapHooks::ShowItemsAmountBookmarks = [this] { actions.push_back("bookmark items"); };
        // Logs just the title and the description; the other two arguments are dropped.
        HubHooks::ShowGeneralModal = [this](const std::string& t, const std::string&,
                                            const std::string& d,
                                            bool) { actions.push_back("modal " + t + " / " + d); };
        Game& game = Game::Instance();
        game.hasHallOfWarBuilding = game.hasMarketplaceBuilding = true;
        // No bookmarks and room for five, so a tap on the bookmark button opens the bookmark modal
        // instead of the offer to get more slots.
        game.Bookmarks.clear();
        game.BookmarksCapacity = 5;
        // Landmark area 2 gives bonus 3 at 15 percent, shown as "+15%" and the bonus name. Areas
        // without an entry give an empty text.
        Game::LandmarkBonuses = {{2, {3, 15}}};
    }
    ~KingdomTileDetailsTest() override {
        // Some tests switch to Arabic; without this the tests that follow would build their lines
        // right to left.
        engine::LocalizationManager::Instance().SetLanguageAndCode("English", {}, true, false);
        UIModal::HideAll();
        Game& game = Game::Instance();
        game.hasHallOfWarBuilding = game.hasMarketplaceBuilding = false;
        game.Bookmarks.clear();
        game.BookmarksCapacity = 0;
        Game::LandmarkBonuses.clear();
        // The mail button leaves a queued reopening of the tile popup here, which must not reach
        // the next test.
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
        hub->activeKingdomTile = nullptr;
        // A handler built from null takes over here, in the destructor body, while the member
        // kingdoms_ still exists; members are destroyed after the body.
        KingdomsHandler reset(nullptr);
    }

    // The player in kingdom 1 at the own castle, with an alliance rank and wonder titles.
    static void Player(int allianceId, int rank, std::string_view titles) {
        // titles is pasted in behind the rank, so it must be empty or start with a comma, as in ,
        // "titles": {"1": 1}. In titles the key is a kingdom and the value the kind of title held
        // there.
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "x": 700, "y": 400, "k": 1, "allianceId": {},
                "allianceRank": {}{}}})",
            allianceId, rank, titles)));
    }
    // The selected tile's castle record.
    void Castle(Vector2 at, std::string_view extra) {
        // Moves the tile and gives it a new record, but leaves LandmarkAreaID as it was. An open
        // window keeps its old lines until Open() is called again.
        tile_->SetGridPosition(at);
        // extra comes after the defaults and starts with a comma. A key given twice takes the
        // later value, so "level": 3 in extra replaces the 20 and "id": 1 turns Osric's castle
        // into the player's.
        tile_->cacheResource = std::make_shared<CastleCacheResource>(ParseJson(fmt::format(
            R"({{"x": {}, "y": {}, "id": 9, "name": "Osric", "level": 20, "power": 1234567,
                "kills": 42{}}})",
            at.x, at.y, extra)));
    }
    engine::GameObject& Modal() { return hub->uiModals->kingdomTileDetails->gameObject(); }
    KingdomTileDetailsWindow& Window() { return *Modal().GetComponent<KingdomTileDetailsWindow>(); }
    // Hides first, so that showing runs the opening again and the window rereads the tile. The
    // frames stepped in between let the hide and then the show take effect before a test looks at
    // anything.
    void Open() {
        UIModal::HideAll();
        Step(2);
        UIModal::Show(&Modal(), 0);
        Step(3);
    }
    void Tap(std::string_view path) {
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // window as it was. The path starts below the modal's own object.
        ASSERT_EQ(w::Click(Modal(), path), w::ClickResult::Clicked) << path;
        Step(2);
    }
    bool Shown(std::string_view path) {
        // False for a path that does not exist as well as for a hidden object, so a misspelt path
        // would satisfy EXPECT_FALSE. A child of a hidden group counts as hidden too.
        const engine::GameObject* o = Modal().Find(path);
        return o && o->activeInHierarchy();
    }
    // Which of the relation's parts show, as one line.
    std::string Parts() {
        // Goes through a fixed list, so the order of the names does not depend on the window tree.
        // substr(7) cuts "Window/", and each name ends in "; ", the last one included: an own
        // castle gives "Own City Buttons; Bookmark; ".
        std::string out;
        for (const char* path :
             {"Window/Own City Buttons", "Window/Other City Buttons/Ally",
              "Window/Other City Buttons/Enemy", "Window/Other City Buttons/One Button Row",
              "Window/Other City Buttons/Two Buttons Row", "Window/Bookmark", "Window/Assign Title",
              "Window/Bonus", "Window/Wonder Title"})
            if (Shown(path)) out += std::string(path).substr(7) + "; ";
        return out;
    }
    // The panel grows downwards as this gets more negative. The expected values lie 59 apart:
    // -133, -192 with the ally group and -251 with the enemy group.
    int Bottom() { return Window().modalWindowPanel->bottomAnchor.absolute; }
    int Top() { return Window().modalWindowPanel->topAnchor.absolute; }

    std::vector<std::string> actions;
    int freeSlots = 2;
    // Belongs to the game object built under holder_; the fixture just points at it.
    WorldTile* tile_ = nullptr;

private:
    // Initialised before the constructor body, so the kingdom table is there when the tile and the
    // window first need positions and names.
    KingdomsHandler kingdoms_;
    engine::GameObject* holder_ = nullptr;
};

TEST_F(KingdomTileDetailsTest, TheDetailLinesInBothDirectionsWithServerTextEscaped) {
    Castle({600, 300}, R"(, "allianceId": 4410, "allianceAcronym": "RED",
        "allianceName": "Red [b]Banner")");
    // Castle() has placed the tile; this record replaces the one it made, to bring in an owner
    // name that looks like a colour tag.
    tile_->cacheResource = std::make_shared<CastleCacheResource>(ParseJson(
        R"({"x": 600, "y": 300, "id": 9, "name": "[ff0000]Evil", "level": 20, "power": 1234567,
            "kills": 42, "allianceId": 4410, "allianceAcronym": "RED",
            "allianceName": "Red [b]Banner"})"));
    Open();
    // The window object survives being closed and reopened, so this reference also serves the
    // Arabic half below.
    const auto& wnd = Window();
    EXPECT_EQ(wnd.titleLabel->text(), "Castle");
    EXPECT_EQ(wnd.powerLabel->text(),
              "[b]" + L::Power() + ": [/b][FFFFAAFF]" + Utils::FormatNumber(1234567) + "[-]");
    // An opening bracket from the server is written as "[[]", so "[ff0000]Evil" is drawn as those
    // characters instead of turning the text red. The acronym goes in front in angle brackets.
    EXPECT_EQ(wnd.ownerLabel->text(),
              "[b]" + L::Owner() + ": [/b][FFFFAAFF]<RED>[[]ff0000]Evil[-]");
    // Stripping the markup gives back what the player reads: the window's own tags are gone and
    // the server's bracket is a plain one again.
    EXPECT_EQ(w::StripSymbols(wnd.ownerLabel->text()), L::Owner() + ": <RED>[ff0000]Evil");
    // The kills value has no colour tags, unlike the other values.
    EXPECT_EQ(wnd.killsLabel->text(), "[b]" + L::Kills() + ": [/b]42");
    EXPECT_EQ(w::StripSymbols(wnd.allianceLabel->text()), L::Alliance() + ": <RED>Red [b]Banner");
    EXPECT_EQ(wnd.kingdomLabel->text(), "[b]" + L::Kingdom() + ": [/b][FFFFAAFF]Avalon[-]");
    // The display x is the grid x less 512 here: 600 gives X:88. The label has no colon in this
    // direction; the space belongs to the value.
    EXPECT_EQ(wnd.coordinatesLabel->text(),
              "[b]" + L::KingdomCoord() + "[/b][FFFFAAFF] [S:7  X:88  Y:300][-]");

    // The texts are built on opening, so the language change shows only after the next Open().
    engine::LocalizationManager::Instance().SetLanguageAndCode("Arabic", {}, true, false);
    Open();
    EXPECT_EQ(wnd.powerLabel->text(),
              "[FFFFAAFF]" + Utils::FormatNumber(1234567) + "[-][b] :" + L::Power() + "[/b]");
    EXPECT_EQ(wnd.ownerLabel->text(),
              "[FFFFAAFF]<RED>[[]ff0000]Evil[-][b] :" + L::Owner() + "[/b]");
    EXPECT_EQ(wnd.killsLabel->text(), "42[b] :" + L::Kills() + "[/b]");
    // Right to left the coordinates do get the " :" of the other lines, and the value keeps its
    // leading space.
    EXPECT_EQ(wnd.coordinatesLabel->text(),
              "[FFFFAAFF] [S:7  X:88  Y:300][-][b] :" + L::KingdomCoord() + "[/b]");
}

TEST_F(KingdomTileDetailsTest, KillsAndTheKingdomName) {
    // The later "kills": 0 overrides the 42 from Castle(). Zero is shown as a dash, and the second
    // half checks that 1 is already shown as a number.
    Castle({1100, 300}, R"(, "kills": 0)");
    Open();
    EXPECT_EQ(Window().killsLabel->text(), "[b]" + L::Kills() + ": [/b]-");
    // x 1100 lies in another kingdom, whose configured name contains a tag. The tag is still there
    // after stripping, which shows that kingdom names are escaped like player names.
    EXPECT_EQ(w::StripSymbols(Window().kingdomLabel->text()), L::Kingdom() + ": [00ff00]Lyonesse");
    Castle({1100, 300}, R"(, "kills": 1)");
    Open();
    EXPECT_EQ(Window().killsLabel->text(), "[b]" + L::Kills() + ": [/b]1");
}

// One row of the relation table: the castle, the player looking at it, and what the window must
// then show.
struct RelationCase {
    const char* name;
    Vector2 at;
    const char* extra;
    int playerAlliance, playerRank;
    const char* playerTitles;
    const char* parts;
    int bottom;
    // Whether opening fills currentAllianceMember, which is so for alliance castles but not for
    // the player's own, even when the own castle carries the alliance id.
    bool member;
    const char* bookmarkCategory;  // the category the bookmark modal gets
};

TEST_F(KingdomTileDetailsTest, EachRelationShowsItsPartsAndOffsets) {
    // Neighbouring rows differ in little. At x 1100 the alliance castle is in another kingdom,
    // loses the ally group and shrinks to -133. A castle without alliance gives a rank 4 player
    // two buttons in the last row, but a player without alliance one; both stay at -251, so the
    // number of buttons in that row does not move the panel.
    const std::vector<RelationCase> cases = {
        {"own castle of a king", kOwnCastle, R"(, "id": 1, "allianceId": 77)", kAlliance, 4,
         R"(, "titles": {"1": 1})", "Own City Buttons; Bookmark; Assign Title; ", -133, false,
         "Friend"},
        {"own castle", kOwnCastle, R"(, "id": 1)", 0, 0, "", "Own City Buttons; Bookmark; ", -133,
         false, "Friend"},
        {"alliance castle",
         {650, 380},
         R"(, "allianceId": 77)",
         kAlliance,
         4,
         "",
         "Other City Buttons/Ally; Other City Buttons/One Button Row; Bookmark; ",
         -192,
         true,
         "Friend"},
        {"alliance castle in another kingdom",
         {1100, 380},
         R"(, "allianceId": 77)",
         kAlliance,
         4,
         "",
         "Other City Buttons/One Button Row; Bookmark; ",
         -133,
         true,
         "Friend"},
        {"castle without alliance seen by an officer",
         {650, 380},
         "",
         kAlliance,
         4,
         "",
         "Other City Buttons/Enemy; Other City Buttons/Two Buttons Row; Bookmark; ",
         -251,
         false,
         "Enemy"},
        {"castle without alliance seen without alliance",
         {650, 380},
         "",
         0,
         0,
         "",
         "Other City Buttons/Enemy; Other City Buttons/One Button Row; Bookmark; ",
         -251,
         false,
         "Enemy"},
        {"titled castle of another alliance",
         {650, 380},
         R"(, "allianceId": 5, "titles": {"1": 3})",
         kAlliance,
         5,
         R"(, "titles": {"1": 1})",
         "Other City Buttons/Enemy; Other City Buttons/One Button Row; Bookmark; Wonder Title; ",
         -251,
         false,
         "Enemy"},
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.playerAlliance, c.playerRank, c.playerTitles);
        Castle(c.at, c.extra);
        // The same window serves all rows, so a member left over from an earlier row could hide
        // that this one was not set.
        Window().currentAllianceMember.reset();
        Open();
        EXPECT_EQ(Parts(), c.parts);
        EXPECT_EQ(Bottom(), c.bottom);
        // The title line needs 30 more at the top: 150 with it, 120 without.
        EXPECT_EQ(Top(),
                  std::string(c.parts).find("Wonder Title") != std::string::npos ? 150 : 120);
        EXPECT_EQ(Window().currentAllianceMember.has_value(), c.member);
        Tap("Window/Bookmark");
        const auto* bookmarks = hub->uiModals->bookmarksModal.get();
        ASSERT_TRUE(bookmarks->gameObject().activeSelf());
        // The relation picks the category offered first: own and alliance castles start as Friend,
        // the others as Enemy.
        EXPECT_EQ(bookmarks->avatarIndex,
                  static_cast<int>(std::string(c.bookmarkCategory) == "Friend"
                                       ? Bookmark::AvatarType::Friend
                                       : Bookmark::AvatarType::Enemy));
        // The bookmark must be for the castle's grid position packed into one integer, not for the
        // display coordinates on the window.
        EXPECT_EQ(bookmarks->m_coordinates1D, KingdomsHandler::GetGridPositionAsInt(c.at));
    }
}

TEST_F(KingdomTileDetailsTest, TheWindowTreeAsAPlayerSeesIt) {
    Castle({650, 380}, R"(, "allianceId": 77, "allianceAcronym": "WLF", "allianceName": "Wolves")");
    // Adds the Bonus line to the dump. The bottom offset stays at the -192 of an ally castle
    // without a bonus.
    tile_->LandmarkAreaID = 2;
    Open();
    // Hidden objects are left out, so the dump also proves that the own, enemy and two-button
    // groups and the title line do not show.
    EXPECT_EQ(w::Dump(*Modal().Find("Window"), {.includeInactive = false}),
              "Window [panel]\n"
              "  Frame [sprite \"frame\"] [collider]\n"
              "  Close [sprite \"btn_close\"] [collider] [button]\n"
              "  Title [label \"Castle\"]\n"
              "  Details\n"
              "    Owner [label \"[b]Owner: [/b][FFFFAAFF]<WLF>Osric[-]\"]\n"
              "    Power [label \"[b]Power: [/b][FFFFAAFF]1,234,567[-]\"]\n"
              "    Kills [label \"[b]Kills: [/b]42\"]\n"
              "    Alliance [label \"[b]Alliance: [/b][FFFFAAFF]<WLF>Wolves[-]\"]\n"
              "    Kingdom [label \"[b]Kingdom: [/b][FFFFAAFF]Avalon[-]\"]\n"
              "    Coordinates [label \"[b]Coordinates[/b][FFFFAAFF] [S:7  X:138  Y:380][-]\"]\n"
              "  Bonus\n"
              "    Label [label \"" +
                  UILandmarkTileModal::GetLandmarkTileBonus(2) +
                  "\"]\n"
                  "  Other City Buttons\n"
                  "    Ally\n"
                  "      Reinforce [sprite \"btn_blue\"] [collider] [button]\n"
                  "      Send Resources [sprite \"btn_blue\"] [collider] [button]\n"
                  "    One Button Row\n"
                  "      Mail [sprite \"btn_blue\"] [collider] [button]\n"
                  "    Copy Coordinates [sprite \"btn_blue\"] [collider] [button]\n"
                  "  Bookmark [sprite \"btn_blue\"] [collider] [button]\n");
    EXPECT_EQ(Bottom(), -192);

    // Right to left: every value before its label.
    engine::LocalizationManager::Instance().SetLanguageAndCode("Arabic", {}, true, false);
    Open();
    // Builds one dump line for a child of Details: two spaces of indent for one level below the
    // root, with the text quoted the way the dump quotes it.
    const auto line = [](std::string name, const std::string& text) {
        return "  " + name + " [label " + w::DumpQuote(text) + "]\n";
    };
    EXPECT_EQ(w::Dump(*Modal().Find("Window/Details")),
              "Details\n" + line("Owner", "[FFFFAAFF]<WLF>Osric[-][b] :" + L::Owner() + "[/b]") +
                  line("Power", "[FFFFAAFF]" + Utils::FormatNumber(1234567) +
                                    "[-][b] :" + L::Power() + "[/b]") +
                  line("Kills", "42[b] :" + L::Kills() + "[/b]") +
                  line("Alliance", "[FFFFAAFF]<WLF>Wolves[-][b] :" + L::Alliance() + "[/b]") +
                  line("Kingdom", "[FFFFAAFF]Avalon[-][b] :" + L::Kingdom() + "[/b]") +
                  line("Coordinates",
                       "[FFFFAAFF] [S:7  X:138  Y:380][-][b] :" + L::KingdomCoord() + "[/b]"));
}

TEST_F(KingdomTileDetailsTest, TheLandmarkBonusAndATileWithoutACastle) {
    EXPECT_EQ(UILandmarkTileModal::GetLandmarkTileBonus(2),
              L::Bonus() + ": +15% " + Bonuses::GetBonusLocalizedName(3));
    EXPECT_EQ(UILandmarkTileModal::GetLandmarkTileBonus(4), "");
    // An entry alone is not enough: with bonus 999 the text stays empty. The entry stays in the
    // table for the hidden-line check at the end of this test.
    Game::LandmarkBonuses[4] = {999, 20};
    EXPECT_EQ(UILandmarkTileModal::GetLandmarkTileBonus(4), "");

    Castle({650, 380}, "");
    Open();
    // Kept to show that a record of another type leaves the texts of the last castle standing.
    const std::string owner = Window().ownerLabel->text();
    // A tile whose record is not a castle: the lines stay, the landmark line is refreshed.
    tile_->cacheResource = std::make_shared<MapCacheResource>(Vector2{651, 381}, Vector2{81, 23});
    tile_->LandmarkAreaID = 2;
    Open();
    EXPECT_EQ(Window().ownerLabel->text(), owner);
    EXPECT_EQ(Window().bonusLabel->text(), UILandmarkTileModal::GetLandmarkTileBonus(2));
    // The window must not hold on to the previous castle, even though its lines still show it.
    EXPECT_EQ(Window().castleCachedResource, nullptr);
    // An empty bonus text hides the line.
    Castle({650, 380}, "");
    tile_->LandmarkAreaID = 4;
    Open();
    EXPECT_FALSE(Shown("Window/Bonus"));
    // Going back to area 2 shows that an empty text hides the line just for that opening.
    tile_->LandmarkAreaID = 2;
    Open();
    EXPECT_TRUE(Shown("Window/Bonus"));
}

TEST_F(KingdomTileDetailsTest, InThe3DMapTheSelected3DTileIsShownWithoutLandmark) {
    Castle({650, 380}, R"(, "allianceId": 77)");
    // Set on the 2D tile on purpose: if the window read that tile in 3D mode, Bonus would turn up
    // in Parts() below.
    tile_->LandmarkAreaID = 2;
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    // No 3D tile selected: nothing is taken, the 2D tile is not read.
    Open();
    EXPECT_EQ(Window().castleCachedResource, nullptr);
    engine::GameObject& tile3D = engine::GameObject::Create("3D Tile");
    // In 3D the selection is a component of another type, so record, position and name come
    // through the hooks instead of from a WorldTile.
    hub->arActiveKingdomTile = tile3D.AddComponent<engine::SpriteRenderer>();
    // Copied into a local so that the hook shares ownership of the record and needs no access to
    // the fixture.
    auto record = tile_->cacheResource;
    MarchHooks::TileCacheResource3D = [record](const engine::Component&) { return record; };
    MarchHooks::TileGridPosition3D = [](const engine::Component&) { return Vector2{650, 380}; };
    MapHooks::TileDisplayName3D = [](const engine::Component&) { return std::string("Keep"); };
    Open();
    EXPECT_EQ(Window().titleLabel->text(), "Keep");
    EXPECT_EQ(Parts(), "Other City Buttons/Ally; Other City Buttons/One Button Row; Bookmark; ");
    // The fixture's destructor resets neither this pointer nor the march hooks, so the test has to
    // do it itself.
    hub->arActiveKingdomTile = nullptr;
    MarchHooks::Reset();
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
}

TEST_F(KingdomTileDetailsTest, TitlesRotateEveryTwoPointSixSecondsAfterTwo) {
    const auto title = [this] { return Window().wonderTitleLabel->text(); };
    // The number in brackets is the kingdom as displayed: key 1 shows as 7, 2 as 8 and 3 as 9.
    // Only the title name is turned into capitals.
    const std::string king = StartSceneManager::ToUpper(L::Translate("TheKing")) + " [7]";
    const std::string buffoon = StartSceneManager::ToUpper(L::Translate("TheBuffoon")) + " [8]";
    const std::string architect = StartSceneManager::ToUpper(L::Translate("TheArchitect")) + " [9]";
    Castle({650, 380}, R"(, "titles": {"1": 1, "2": 10, "3": 9})");
    // Guards the timing checks: with fewer titles parsed, the rotation would come round to the
    // king too early.
    ASSERT_EQ(std::static_pointer_cast<CastleCacheResource>(tile_->cacheResource)->TitleIds.size(),
              3u);
    Open();
    EXPECT_TRUE(Shown("Window/Wonder Title"));
    EXPECT_EQ(title(), king);
    EXPECT_EQ(Window().wonderTitleBackgroundSprite->color(), Window().goodColor);
    // The times stand on either side of each change. The first falls between 2.2 and 2.4 s, the
    // next between 4.8 and 5.0 s, which fits 2.3, 4.9 and 7.5 s, or 2.6 s apart. At 2.2 s the old
    // title is still there but already fading.
    RunFor(2.2);
    EXPECT_EQ(title(), king);
    EXPECT_LT(Window().titleContainer->alpha(), 1.0f);
    RunFor(0.2);  // 2.4 s
    EXPECT_EQ(title(), buffoon);
    // The background follows the kind of title: kinds 1 and 9 get the good colour, kind 10 the bad
    // one.
    EXPECT_EQ(Window().wonderTitleBackgroundSprite->color(), Window().badColor);
    RunFor(2.4);  // 4.8 s
    EXPECT_EQ(title(), buffoon);
    RunFor(0.2);  // 5.0 s
    EXPECT_EQ(title(), architect);
    EXPECT_EQ(Window().wonderTitleBackgroundSprite->color(), Window().goodColor);
    RunFor(2.6);
    // At 7.6 s the list has wrapped round to its first title.
    EXPECT_EQ(title(), king);

    // Closing stops the rotation; one title never fades; 99 alone shows no line.
    UIModal::HideAll();
    Step(2);
    Castle({650, 380}, R"(, "titles": {"2": 4})");
    Open();
    EXPECT_EQ(title(), StartSceneManager::ToUpper(L::Translate("TheGladiator")) + " [8]");
    // Six seconds would cover two changes, so a full alpha here means that no fade was started.
    RunFor(6);
    EXPECT_EQ(Window().titleContainer->alpha(), 1.0f);
    Castle({650, 380}, R"(, "titles": {"1": 99})");
    Open();
    EXPECT_FALSE(Shown("Window/Wonder Title"));
    // With the line hidden, the panel's top must go back to the height without a title.
    EXPECT_EQ(Top(), 120);
    // A kind outside the titles and a kingdom outside the table still give a line.
    Castle({650, 380}, R"(, "titles": {"40": 55})");
    Open();
    EXPECT_TRUE(Shown("Window/Wonder Title"));
    EXPECT_EQ(Window().wonderTitleBackgroundSprite->color(), Window().badColor);
}

// One row of the rally table. castle overrides fields of the default record, and toastTitle is a
// translation key, not the text shown.
struct RallyCase {
    const char* name;
    const char* castle;
    int playerAlliance;
    bool hallOfWar;
    const char* rallies;     // the rallies message of the login data, or ""
    const char* toastTitle;  // "" when the rally opens
};

TEST_F(KingdomTileDetailsTest, TheRallyChecksFirstFailingRowWins) {
    // The first row breaks several rules at once (no building, no alliance, low level, shield) and
    // must report just the building. Levels 14 and 15 mark the limit for a castle without
    // alliance, while level 3 is enough when the owner has one. The player's own rally blocks
    // whatever its target, here 50 instead of 9; someone else's blocks only if it is from the
    // player's alliance and on this owner.
    const std::vector<RallyCase> cases = {
        {"no hall of war first", R"(, "level": 3, "castleState": "shield")", 0, false, "",
         "RallyPointNoBuildingTitle"},
        {"no alliance", R"(, "level": 3)", 0, true, "", "RallyJoinAlliancePopUpTitle"},
        {"level 14 without alliance", R"(, "level": 14)", kAlliance, true, "",
         "RallyTargetNoAllianceTitle"},
        {"own rally", R"(, "level": 15)", kAlliance, true,
         R"({"owner": {"id": 1, "allianceId": 77}, "target": {"item": {"id": 50}}})",
         "OneRallyPerPlayerTitle"},
        {"the alliance's rally on the owner", R"(, "level": 15)", kAlliance, true,
         R"({"owner": {"id": 2, "allianceId": 77}, "target": {"item": {"id": 9}}})",
         "OneRallyPerPlayerPerAllianceTitle"},
        {"another alliance's rally on the owner", R"(, "level": 15)", kAlliance, true,
         R"({"owner": {"id": 2, "allianceId": 78}, "target": {"item": {"id": 9}}})", ""},
        {"shield", R"(, "level": 15, "castleState": "shield")", kAlliance, true, "",
         "CantAttackUserHasShieldTitle"},
        {"level 15 without alliance", R"(, "level": 15)", kAlliance, true, "", ""},
        {"level 3 of an alliance", R"(, "level": 3, "allianceId": 5)", kAlliance, true, "", ""},
    };
    for (const RallyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows run in one fixture, so what an earlier row logged has to go before the counts
        // are checked.
        toasts.clear();
        actions.clear();
        Player(c.playerAlliance, 1, "");
        Game& game = Game::Instance();
        game.hasHallOfWarBuilding = c.hallOfWar;
        // A rally kept from the row before would make the later rows fail on it.
        game.Rallies.clear();
        if (*c.rallies) {
            auto rally = std::make_shared<Rally>(ParseJson(c.rallies));
            game.Rallies[rally->ID] = rally;
        }
        Castle({650, 380}, c.castle);
        Open();
        // Called directly, so the check is tested without depending on which button group the
        // castle shows.
        Window().OpenRally();
        if (*c.toastTitle) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].title, L::Translate(c.toastTitle));
            EXPECT_EQ(toasts[0].icon, "error_icon");
            // A refused rally gives exactly one toast and must not open the rally window as well.
            EXPECT_TRUE(actions.empty());
        } else {
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(actions, std::vector<std::string>{"rally"});
        }
    }
}

TEST_F(KingdomTileDetailsTest, TheButtonsHandOverToTheirOperations) {
    Player(kAlliance, 4, "");
    Castle({650, 380}, "");
    Open();
    Tap("Window/Other City Buttons/Enemy/Scout");
    // The second tap works because scouting, with its hook just logging, leaves the window open.
    Tap("Window/Other City Buttons/Enemy/Attack");
    EXPECT_EQ(actions, (std::vector<std::string>{"scout", "attack"}));

    // Mail: the tile comes back after the mail window, which opens on the compose view
    // addressed to the castle's owner. (The invite goes to the server: KingdomTilePomeloServer.)
    UICompose::destinationUser = {};
    // Clicked without Tap(), because the queued action has to be read before the next frames run.
    ASSERT_EQ(w::Click(Modal(), "Window/Other City Buttons/Two Buttons Row/Mail"),
              w::ClickResult::Clicked);
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::OpenTilePopup);
    Step(2);
    EXPECT_EQ(UIMail::selectedView, UIMail::View::Compose);
    EXPECT_EQ(UICompose::destinationUser.ownerId, 9);
    EXPECT_EQ(UICompose::destinationUser.playerName, "Osric");
    // Mail is two levels deep: the compose panel is current and the mail window lies beneath it in
    // the history.
    EXPECT_EQ(UIWindow::current(), hub->uiScripts->uiMail->composePanel.get());
    EXPECT_EQ(UIWindow::history().back(), hub->uiWindows->mail.get());

    // The ally's buttons.
    actions.clear();
    Castle({650, 380}, R"(, "allianceId": 77, "allianceAcronym": "WLF", "allianceStatus": "open")");
    Open();
    Tap("Window/Other City Buttons/Ally/Reinforce");
    Tap("Window/Other City Buttons/Ally/Send Resources");
    // The two operations take different coordinates for the same castle: reinforce gets the grid
    // position 650,380, send resources the display position 138,380.
    EXPECT_EQ(actions, (std::vector<std::string>{"reinforce 650,380", "send 9 Osric 1 138,380"}));
    // With an acronym the addressee's name carries it in front; the castle above had none and gave
    // plain "Osric".
    EXPECT_EQ(DestinationUser(*std::static_pointer_cast<CastleCacheResource>(tile_->cacheResource))
                  .playerName,
              "<WLF>Osric");
}

TEST_F(KingdomTileDetailsTest, SendResourcesWantsASlotThenTheMarketplace) {
    Castle({650, 380}, R"(, "allianceId": 77)");
    Open();
    bool toggled = false;
    // The third callback is the one that opens or closes the map's top menu; the flag records
    // whether the window used it.
    UIHooks::SetMapTopMenu([] { return false; }, [] { return false; },
                           [&toggled] { toggled = true; });
    // The marketplace is still there at this point, so the missing slot alone must stop the
    // transfer, with a dialog and without touching the menu.
    freeSlots = 0;
    Window().ShowSendResourcesWindow();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], "modal " + L::MaxMarchCapacityReached() + " / " +
                              engine::LocalizationManager::Instance().GetTranslation(
                                  "MaxMarchCapacityReachedDescription", true, 40));
    EXPECT_FALSE(toggled);
    freeSlots = 1;
    // Now a slot is free but the building is missing: the menu is toggled, a toast explains, and
    // the count of actions stays at one because nothing was sent.
    Game::Instance().hasMarketplaceBuilding = false;
    Window().ShowSendResourcesWindow();
    EXPECT_TRUE(toggled);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::NoTradeHouseTitle());
    EXPECT_EQ(actions.size(), 1u);
    Game::Instance().hasMarketplaceBuilding = true;
    Window().ShowSendResourcesWindow();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1], "send 9 Osric 1 138,380");
}

TEST_F(KingdomTileDetailsTest, FullBookmarksOfferTheSlotItemsAndABookmarkedCastleHidesTheButton) {
    Castle({650, 380}, "");
    Game& game = Game::Instance();
    // One slot, taken by a bookmark at another position, so the button still shows but a tap finds
    // the list full.
    game.BookmarksCapacity = 1;
    game.Bookmarks = {std::make_shared<Bookmark>(Bookmark::AvatarType::Friend, 5, "Home", 1)};
    Open();
    Tap("Window/Bookmark");
    auto& dialog = *hub->uiModals->generalModalWithConfirmation;
    ASSERT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.headerLabel->text(), L::BookmarkWindowTitle());
    EXPECT_EQ(dialog.statementLabel->text(), L::NoBookmarkItemAvailableInformation());
    // Confirming leads to the items that add bookmark slots; the hook logs this instead of opening
    // them.
    dialog.okButton->Click();
    EXPECT_EQ(actions, std::vector<std::string>{"bookmark items"});

    game.Bookmarks.push_back(std::make_shared<Bookmark>(
        Bookmark::AvatarType::Enemy, KingdomsHandler::GetGridPositionAsInt({650, 380}), "X", 2));
    // With room again, the bookmark on the castle's own position is what hides the button.
    game.BookmarksCapacity = 5;
    Open();
    EXPECT_FALSE(Shown("Window/Bookmark"));
}

TEST_F(KingdomTileDetailsTest, TheKingAssignsATitleThroughItsWindow) {
    // Kind 1 in kingdom 1 makes the player king where the castle stands. The castle's title is in
    // kingdom 2, which does not stand in the way.
    Player(kAlliance, 5, R"(, "titles": {"1": 1})");
    Castle({650, 380}, R"(, "titles": {"2": 3})");
    Open();
    ASSERT_TRUE(Shown("Window/Assign Title"));
    Tap("Window/Assign Title");
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->uiWonderAssignTitlesView.get());
    // A title in the castle's own kingdom, or a queen, gives no button.
    Castle({650, 380}, R"(, "titles": {"1": 3})");
    Open();
    EXPECT_FALSE(Shown("Window/Assign Title"));
    // The castle has no title this time, so the player's kind 2 is what withholds the button.
    Player(kAlliance, 5, R"(, "titles": {"1": 2})");
    Castle({650, 380}, "");
    Open();
    EXPECT_FALSE(Shown("Window/Assign Title"));
}

}  // namespace
}  // namespace zolt::test
