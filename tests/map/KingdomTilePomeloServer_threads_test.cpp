// The castle window against the real Pomelo test server: the map opened around the canned
// player's castle, castles of the map backend's zones tapped through their tiles, the window
// showing the records as the server sent them, and its invite and bookmark reaching the server.
#include "map/support/MapServerFixture.h"
#include "engine/Device.h"
#include "engine/widgets/Events.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomTileDetailsWindow.h"
#include "map/UIBookmarksModal.h"
#include "map/WorldTile.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::Vector2;
namespace w = engine::widgets;

// Valkyrie's castle, Seraphine's (no alliance, a wonder title of kingdom 1) and the player's own,
// all in kingdom 1.
constexpr Vector2 kValkyrie{680, 320};
constexpr Vector2 kSeraphine{752, 380};
constexpr Vector2 kCastle{700, 380};

class KingdomTilePomeloServer : public MapGameServerTest {
protected:
    WorldTile* OpenMapAt(Vector2 at) {
        return MapGameServerTest::OpenMapAt<CastleCacheResource>(at);
    }
    void TapTile(WorldTile& tile) { MapGameServerTest::TapTile(tile, Modal()); }
    engine::GameObject& Modal() { return hub->uiModals->kingdomTileDetails->gameObject(); }
    KingdomTileDetailsWindow& Window() { return *Modal().GetComponent<KingdomTileDetailsWindow>(); }
    void Tap(std::string_view path) {
        ASSERT_EQ(w::Click(Modal(), path), w::ClickResult::Clicked) << path;
    }
};

TEST_F(KingdomTilePomeloServer, ACastleOfTheMapIsShownAndItsOwnerInvited) {
    Connect();
    ASSERT_EQ(game.User->AllianceRank(), 4);
    WorldTile* tile = OpenMapAt(kSeraphine);
    ASSERT_NE(tile, nullptr);
    TapTile(*tile);
    EXPECT_EQ(Window().ownerLabel->text(),
              "[b]" + ScriptLocalization::Owner() + ": [/b][FFFFAAFF]Seraphine[-]");
    EXPECT_TRUE(Modal().Find("Window/Wonder Title")->activeInHierarchy());
    EXPECT_EQ(Window().wonderTitleLabel->text().rfind(
                  StartSceneManager::ToUpper(ScriptLocalization::Translate("ThePalladin")), 0),
              0u);
    EXPECT_TRUE(Modal().Find("Window/Other City Buttons/Enemy")->activeInHierarchy());
    ASSERT_TRUE(Modal().Find("Window/Other City Buttons/Two Buttons Row")->activeInHierarchy());

    Tap("Window/Other City Buttons/Two Buttons Row/Invite");
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(LastBody("city.allianceHandler.allianceManagement"),
              R"({"action":"invite","userId":"3001477"})");
    EXPECT_EQ(toasts.back().title, ScriptLocalization::AllianceInviteSuccessfulTitle());
}

TEST_F(KingdomTilePomeloServer, TheOwnCastleKeepsItsBookmarkAndAStrangerIsBookmarkedAsAnEnemy) {
    Connect();
    const engine::Json post = Ask("city.cityHandler.postInitGame", "{}");
    ASSERT_EQ(GetField<int>(post, "code"), 200);
    hub->LoadPostInitData(*post.Find("msg"));
    // The canned "Home" bookmark is the own castle: no bookmark button there.
    WorldTile* own = OpenMapAt(kCastle);
    ASSERT_NE(own, nullptr);
    TapTile(*own);
    EXPECT_TRUE(Modal().Find("Window/Own City Buttons")->activeInHierarchy());
    EXPECT_FALSE(Modal().Find("Window/Bookmark")->activeSelf());
    UIModal::HideAll();

    WorldTile* tile = OpenMapAt(kValkyrie);
    ASSERT_NE(tile, nullptr);
    TapTile(*tile);
    Tap("Window/Bookmark");
    UIBookmarksModal& bookmarks = *hub->uiModals->bookmarksModal;
    ASSERT_TRUE(Step([&] { return bookmarks.gameObject().activeSelf(); }));
    bookmarks.nameInput->SetValue("Valkyrie");
    bookmarks.SaveBookmark();
    ASSERT_TRUE(Step([] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.bookmarkHandler.save"),
              R"({"coordinate":5243560,"avatar":3,"name":"Valkyrie"})");
}

}  // namespace
}  // namespace zolt::test
