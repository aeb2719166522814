// The gold mine's panel of the building details, without a server: what an unlinked and a linked
// player see before any friend is listed, and a sent-gold request that can't be sent (code 0)
// leaving the preloader and no rows.
#include "account/AccountManager.h"
#include "account/UIGoldMineWindow.h"
#include "account/UIFacebookModal.h"
#include "account/support/AccountSceneFixture.h"
#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using Social = engine::sdk::SocialNetwork;

// The constructor puts the mine on this tile, Open selects it and the destructor empties it, so
// the three have to use the same constant.
constexpr int kGoldMineTile = 44;

class GoldMineWindowTest : public AccountSceneTest {
protected:
    // The reward of 1500 is what the tests later read as "1,500", so changing it here means
    // changing the expected texts too. The building goes both into the static tile table and into
    // the game's own list.
    GoldMineWindowTest() {
        window = hub->uiScripts->uiGoldMineWindow.get();
        Game::Instance().GoldRewardInvite = 1500;
        auto mine = BuildingFactory::make(15, kGoldMineTile);
        mine->SetLevel(3);
        GameManager::buildingTiles[kGoldMineTile] = mine;
        Game::Instance().AddBuilding(mine);
    }
    // The tile table and the game singleton outlive the fixture, so the next test would find this
    // mine and reward. Windows are closed first, while the building they show is still on its
    // tile.
    ~GoldMineWindowTest() override {
        UIWindow::CloseAll();
        GameManager::buildingTiles[kGoldMineTile] = nullptr;
        Game::Instance().GoldRewardInvite = 0;
    }
    // The tile is selected before the details window is shown. Three frames then pass before a
    // test reads the panel.
    void Open() {
        GameManager::activeTileId = kGoldMineTile;
        UIWindow::Show(hub->uiWindows->buildingDetails.get(), true);
        Step(3);
    }

    UIGoldMineWindow* window = nullptr;
};

TEST_F(GoldMineWindowTest, AnUnlinkedPlayerSeesTheConnectPromptALinkedOneTheInvitation) {
    struct Case {
        bool linked;
        std::string description;
        bool connect, modal, preloader;
    };
    const Case cases[] = {
        {false,
         ScriptLocalization::Replace(ScriptLocalization::GoldMineConnectFB(), "{GOLD_AMOUNT}",
                                     "1,500 Gold"),
         true, true, false},
        // The sent-gold request can't go out without a server: the preloader stays.
        {true,
         ScriptLocalization::Replace(ScriptLocalization::GoldMineInviteFriend(), "{GOLD_AMOUNT}",
                                     "1,500"),
         false, false, true},
    };
    // Both cases run on the same window object, so what one leaves open is visible to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linked ? "linked" : "not linked");
        AccountManager::IsFbAuthentificated(c.linked);
        Open();
        ASSERT_TRUE(window->gameObject().activeInHierarchy());
        EXPECT_EQ(window->status.description->text(), c.description);
        EXPECT_EQ(window->status.goldRewardAmount->text(), "1,500");
        EXPECT_EQ(window->status.connectButton->activeSelf(), c.connect);
        // Exactly one of the two buttons shows: connect for an unlinked player, invite for a
        // linked one.
        EXPECT_EQ(window->status.inviteButton->activeSelf(), !c.connect);
        EXPECT_EQ(hub->uiModals->facebookModal->gameObject().activeSelf(), c.modal);
        EXPECT_EQ(window->preloader->activeSelf(), c.preloader);
        EXPECT_FALSE(window->giftAllButton->isEnabled());
        EXPECT_EQ(window->playingFriendsDisplay.grid->gameObject().childCount(), 0u);
        // The unlinked case leaves the connect modal up. Without hiding modals as well as windows,
        // the linked case would find it active and fail its check for false.
        UIWindow::CloseAll();
        UIModal::HideAll();
        Step(2);
    }
}

}  // namespace
}  // namespace zolt::test
