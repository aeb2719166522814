// The troop selection against the real Pomelo test server (tests/server): with a foreign castle
// of the canned map selected, the gate opens the window for an attack; a selection and the start
// button (through the questions the player's shield and hero raise) send one
// "city.cityHandler.startMarch" with the selection, the castle's coordinates, the previewed time,
// type 1 and "usedAutoSelect" "False", and the march comes back by push. The stamina line of a
// fort rally join and of a monster attack shows the configured cost as the window opens.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/GameServerFixture.h"
#include "data/Monsters.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"
#include "marches/MarchManager.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::Json;
using engine::Vector2;

class TroopSelectionPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        hub->activeKingdomTile = nullptr;
        GameServerTest::TearDown();
    }

    // Opens the 2D map on the player's castle and waits for a castle of another alliance to be
    // drawn; its tile, or null.
    WorldTile* ForeignCastleOnTheMap() {
        const auto& user = game.User;
        const Vector2 home{static_cast<float>(user->X()), static_cast<float>(user->Y())};
        const engine::Vector3 world = GridHelperClass::GridToWorld(home);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition(
            {-world.x, -world.y, -world.z});
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        KingdomGridHandler::refreshOnEnable = true;
        hub->uiComponents->kingdomView->SetActive(true);
        WorldTile* found = nullptr;
        Step([&] {
            for (const auto& record : CellSubscriptionManager::CachedResources()) {
                const auto* castle = dynamic_cast<const CastleCacheResource*>(record.get());
                if (!castle || castle->OwnerID() == user->Id() ||
                    (castle->AllianceID >= 1 && castle->AllianceID == user->AllianceId()))
                    continue;
                WorldTile* tile = KingdomGridHandler::Instance()
                                      ? KingdomGridHandler::Instance()->GetWorldTile(
                                            castle->GridPosition())
                                      : nullptr;
                if (tile && tile->cacheResource.get() == castle) {
                    found = tile;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    UISelectMarchTroops& Window() { return *hub->uiScripts->uiSelectMarchTroops; }
    UIGeneralModalWithConfirmation& Dialog() { return *hub->uiModals->generalModalWithConfirmation; }
};

TEST_F(TroopSelectionPomeloServer, TheStaminaLineShowsTheCostAsTheWindowOpens) {
    Connect();
    game.ActiveMarchesCapacity += 10 - MarchManager::NrOfAvailableMarchesLeft();
    ASSERT_EQ(game.FortStaminaCost, 5000);
    ASSERT_TRUE(game.Monsters);
    struct Case {
        const char* name;
        March::Type type;
        bool fort;
        std::int32_t cost;
    };
    const Case cases[] = {
        {"a fort rally join", March::Type::RallyJoin, true, 5000},
        {"a monster attack", March::Type::AttackMonster, false,
         game.Monsters->GetStaminaCost(KingdomType::Normal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWindow::CloseAll();
        app->Step(2);
        hub->ShowSelectMarchTroopsWindow(c.type, {720, 400}, 0, c.fort, c.fort ? 3 : 0);
        ASSERT_TRUE(Step([&] { return UIWindow::current() == hub->uiWindows->marchTroopSelector.get(); }));
        // No row touched yet: the cost and the hero's stamina.
        const std::string cost =
            ScriptLocalization::StaminaCost() + " : " + Utils::FormatNumber(c.cost) + " / ";
        EXPECT_EQ(Window().display.staminaLabel->text().rfind(cost, 0), 0u)
            << Window().display.staminaLabel->text();
    }
}

TEST_F(TroopSelectionPomeloServer, ASelectionStartedAtAForeignCastleIsSentAndComesBackByPush) {
    Connect();
    // The login data carries no troop counts (their push follows a training): the counts at home.
    game.UserTroops = SharedJson(R"({"1": {"1": 500, "2": 300}, "3": {"4": 40}})");
    WorldTile* tile = ForeignCastleOnTheMap();
    ASSERT_NE(tile, nullptr);
    const Vector2 target = tile->cacheResource->GridPosition();
    hub->activeKingdomTile = tile;

    // The canned player's marches take every slot of the castle: room for more.
    game.ActiveMarchesCapacity += 10 - MarchManager::NrOfAvailableMarchesLeft();
    hub->ShowSelectMarchTroopsWindow();
    ASSERT_TRUE(Step([&] { return UIWindow::current() == hub->uiWindows->marchTroopSelector.get(); }));
    UISelectMarchTroops& window = Window();
    EXPECT_EQ(window.marchType, March::Type::Attack);
    ASSERT_FALSE(window.listOfItems.empty()) << "the canned player owns troops";
    UISelectMarchTroopsItem& row = *window.listOfItems.front();
    row.slider->SetValue(1);
    ASSERT_GT(row.currentSliderValue, 0);
    const Json troops = window.GetSelectedTroops();
    const float previewed = window.marchDuration;
    EXPECT_GT(previewed, 0.0f);

    window.display.startMarchButton->Click();
    // The player's shield and the hero left at home each ask first; both are confirmed.
    ASSERT_TRUE(Step([&] {
        if (Dialog().gameObject().activeInHierarchy() && Dialog().okButton &&
            !Dialog().okButton->onClick.empty())
            Dialog().okButton->Click();
        return LastBody("city.cityHandler.startMarch") != "none";
    }));
    const Json body = ParseJson(LastBody("city.cityHandler.startMarch"));
    ASSERT_NE(body.Find("troops"), nullptr);
    EXPECT_EQ(body.Find("troops")->Write(), troops.Write());
    EXPECT_EQ(GetField<float>(body, "finishCoordinateX"), target.x);
    EXPECT_EQ(GetField<float>(body, "finishCoordinateY"), target.y);
    EXPECT_FLOAT_EQ(GetField<float>(body, "marchTime"), previewed);
    EXPECT_EQ(GetField<std::int32_t>(body, "type"), 1);
    EXPECT_EQ(GetField<std::string>(body, "usedAutoSelect"), "False");
    EXPECT_EQ(body.Find("useHero"), nullptr);

    ASSERT_TRUE(Step([&] {
        for (const auto& march : hub->PlayerMarchesInfo())
            if (march->CoordFinish() == target) return true;
        return false;
    }));
    EXPECT_NE(UIWindow::current(), hub->uiWindows->marchTroopSelector.get());
}

}  // namespace
}  // namespace zolt::test
