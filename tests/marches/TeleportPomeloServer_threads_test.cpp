// The teleport and the resource sending against the real Pomelo test server (tests/server): a
// teleport from the tile is answered once the castle moved, the map centres on it and the shield
// stays; the server's "active marches" refusal shows its modal; without a teleport the offer buys
// one with gold in the same request; a full teleport during a kingdom-versus-kingdom event keeps
// the interface blocked for 3 s and then loads the game again; a random teleport used from the
// inventory moves the castle where the server drew it; a sending carries its resources in the
// window's order.
#include "city/support/CityFixture.h"
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "items/Booster.h"
#include "items/ItemTeleport.h"
#include "items/ItemsHandler.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/Landmark.h"
#include "map/WorldTile.h"
#include "city/UIBuildingDetails.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "marches/MilitaryManager.h"
#include "marches/UIMembersViewMarketplace.h"
#include "marches/UIModalOutOfTeleports.h"
#include "marches/UIResourceSelector.h"
#include "marches/UISendResources.h"
#include "quests/KvKGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using L = ScriptLocalization;

// The answers come from a server process, so the tests wait with Step on a state (castle moved,
// interface free, list filled) and assert that it came. ConnectAndSelect has to run first in a
// test: it logs in and builds the tile whose position becomes the destination.
class TeleportPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        // A kingdom event left in the Game singleton would turn a later full teleport into the
        // blocked reload case, and a left shield would disturb the boost checks, so both go before
        // the base class tears the rest down.
        game.ActiveBoosts.clear();
        Game::Instance().GameEvents.clear();
        GameServerTest::TearDown();
    }
    // Logged in, with nothing of the player's out on the map and one tile selected.
    void ConnectAndSelect(Vector2 at) {
        // The login comes before the clearing because it may bring marches of its own. A leftover
        // own march would refuse the teleport and an incoming one would ask first, so neither may
        // remain.
        Connect();
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
        hub->m_PlayerIncomingMarches.clear();
        game.ActiveReinforcements.clear();
        game.Rallies.clear();
        // The general modal is recorded as "title|description" instead of being shown. The second
        // string and the flag are dropped, so a test can't tell modals apart by those.
        HubHooks::ShowGeneralModal = [this](const std::string& t, const std::string&,
                                            const std::string& d, bool) {
            modals.push_back(t + "|" + d);
        };
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        holder_ = &engine::GameObject::Create("Tiles");
        WorldTile* tile = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        tile->SetGridPosition(at);
        // The teleport reads its destination from this pointer: a tile at {720, 400} ends up in
        // the request as x "720" and y "400".
        hub->activeKingdomTile = tile;
    }
    // The result is null when the catalogue holds no teleport under 1001, since the cast fails on
    // any other item class.
    std::shared_ptr<ItemTeleport> Advanced() {
        return std::dynamic_pointer_cast<ItemTeleport>(game.Items->GetItem("1001"));
    }
    // This asks the user's record, not the map view, and is false while no user is loaded, so it
    // can be polled at any time.
    bool CastleAt(Vector2 at) const {
        return game.User && game.User->X() == static_cast<int>(at.x) &&
               game.User->Y() == static_cast<int>(at.y);
    }

    std::vector<std::string> modals;
    engine::GameObject* holder_ = nullptr;
};

TEST_F(TeleportPomeloServer, AnAnsweredTeleportMovesTheCastleCentresTheMapAndKeepsTheShield) {
    // The castle starts at {700, 380}, so this target stays inside kingdom 1 (x 512 to 1023) and
    // no kingdom is crossed.
    const Vector2 target{720, 400};
    ConnectAndSelect(target);
    const auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    // The pointer is kept because the search below compares shared pointers: a new booster with
    // the same name would not count as the shield having stayed.
    game.ActiveBoosts.push_back(shield);
    // The map's centring can be read only from a live grid, so the kingdom view is opened and its
    // handler waited for before the teleport starts.
    hub->uiComponents->kingdomView->SetActive(true);
    ASSERT_TRUE(Step([] { return KingdomGridHandler::Instance() != nullptr; }));
    MilitaryManager::StartTeleport();
    EXPECT_TRUE(modals.empty());
    // Both conditions are needed: the interface can be free before the request has begun, and the
    // castle can have moved while the answer is still being handled.
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && CastleAt(target); }));
    // The coordinates travel as strings. There is no spendGold field here, which is how the use of
    // an owned teleport differs from a bought one.
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"1001","destination":{"x":"720","y":"400"}})");
    EXPECT_NE(std::find(game.ActiveBoosts.begin(), game.ActiveBoosts.end(), shield),
              game.ActiveBoosts.end());
    KingdomGridHandler* grid = KingdomGridHandler::Instance();
    ASSERT_TRUE(grid && grid->scrollView);
    // Centring shifts the scrolled content by the negated world position of the target, which
    // brings the target's point to the origin of the view.
    const engine::Vector3 world = GridHelperClass::GridToWorld(target);
    EXPECT_EQ(grid->scrollView->transform().localPosition().x, -world.x);
    EXPECT_EQ(grid->scrollView->transform().localPosition().y, -world.y);
}

TEST_F(TeleportPomeloServer, ARandomTeleportMovesTheCastleWhereTheServerDrewIt) {
    // The selected tile must have no effect here: the body below carries an amount but no
    // destination, and the castle lands on {612, 344} instead of {720, 400}.
    ConnectAndSelect({720, 400});
    ASSERT_TRUE(CastleAt({700, 380}));
    const auto random = std::dynamic_pointer_cast<ItemTeleport>(game.Items->GetItem("1002"));
    ASSERT_TRUE(random);
    ASSERT_EQ(random->TeleportType(), ItemTeleport::Type::Random);
    const std::int32_t owned = game.Items->GetItemsNoOwned("1002");
    hub->UseItem(random, 1, nullptr, std::nullopt);
    ASSERT_TRUE(Step([&] { return CastleAt({612, 344}) && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1002","amount":1})");
    // The item count is waited for on its own, because it need not change in the same frame as the
    // castle's position.
    ASSERT_TRUE(Step([&] { return game.Items->GetItemsNoOwned("1002") == owned - 1; }));
    EXPECT_TRUE(modals.empty());
}

TEST_F(TeleportPomeloServer, TheServersActiveMarchesRefusalShowsItsModal) {
    ConnectAndSelect({1111, 333});
    // The client's march lists were emptied above, so this refusal can come only from the server's
    // answer. The hub is called directly, with the flag for a full teleport off.
    hub->StartTeleport(Advanced(), false);
    ASSERT_TRUE(Step([&] { return !modals.empty(); }));
    EXPECT_EQ(modals, std::vector{L::Teleport() + "|" + L::ActiveMarchesTeleportPopUp()});
    // A refusal must also undo the blocking of the interface, or the player could do nothing after
    // closing the modal.
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_FALSE(CastleAt({1111, 333}));
}

TEST_F(TeleportPomeloServer, WithoutATeleportTheOfferBuysOneWithGoldInOneRequest) {
    const Vector2 target{730, 410};
    ConnectAndSelect(target);
    // With a count of 0 the flow finds no teleport to use and has to go through the offer.
    game.Items->RefreshOwnedItem("1001", 0);
    MilitaryManager::StartTeleport();
    app->Step(2);
    UIModalOutOfTeleports& offer = *hub->uiModals->outOfTeleports;
    ASSERT_TRUE(offer.gameObject().activeSelf());
    offer.okButton->Click();
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && CastleAt(target); }));
    // The move and the purchase share one body: the same destination object as for an owned
    // teleport, plus spendGold. The first part of the returned pair is that body.
    EXPECT_EQ(LastRequest("city.cityHandler.useItem").first,
              R"({"id":"1001","destination":{"x":"730","y":"410"},"spendGold":true})");
}

TEST_F(TeleportPomeloServer, AFullTeleportDuringAKingdomEventReloadsAfterThreeSeconds) {
    const Vector2 target{740, 420};
    ConnectAndSelect(target);
    // The event names kingdoms 5 and 6 while the castle and its target both lie in kingdom 1. The
    // reload therefore follows from a full teleport with such an event running, not from entering
    // one of its kingdoms.
    auto event = std::make_shared<KvKGameEvent>(ParseJson(R"({"kingdoms": [5, 6]})"));
    event->GameEventType = GameEvent::EventType::KVKEvent;
    event->MyKingdom = 5;
    event->OtherKingdom = 6;
    game.GameEvents.push_back(event);
    hub->StartTeleport(Advanced());
    ASSERT_TRUE(Step([&] { return log.Count("the game loads again in 3 s") == 1; }));
    // The castle has already moved when the countdown begins; the delay holds back the reload, not
    // the teleport.
    EXPECT_TRUE(CastleAt(target));
    // The interface stays blocked; the reload finds no session to log in with.
    engine::Object::Destroy(&session->gameObject());
    // The two runs bracket the delay: after 2.5 s nothing has been loaded, after 3.5 s the attempt
    // has been logged exactly once.
    app->RunFor(2.5);
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("no session manager to log in with"), 0u);
    app->RunFor(1);
    EXPECT_EQ(log.Count("no session manager to log in with"), 1u);
}

TEST_F(TeleportPomeloServer, AFullTeleportTakesTheNewKingdomsLandmarksAndTheForestTakesTheShield) {
    // Kingdom 2 lists no landmarks; the castle's kingdom 1 lists four.
    ConnectAndSelect({1100, 400});
    // An event that came with the login could lead to the reload path, where the interface stays
    // blocked and the wait below would never be met.
    game.GameEvents.clear();
    // This is a precondition: if the landmarks were empty from the start, the check for {0, 0}
    // below would pass without the teleport having cleared anything.
    ASSERT_NE(Game::KingdomLandmarks[0].Coordinates, (Vector2{0, 0}));
    const auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    game.ActiveBoosts.push_back(shield);
    hub->StartTeleport(Advanced());
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && CastleAt({1100, 400}); }));
    for (const Landmark& landmark : Game::KingdomLandmarks)
        EXPECT_EQ(landmark.Coordinates, (Vector2{0, 0}));
    // Crossing into another kingdom leaves the shield alone, so its loss in the second half can be
    // put down to the forest.
    EXPECT_NE(std::find(game.ActiveBoosts.begin(), game.ActiveBoosts.end(), shield),
              game.ActiveBoosts.end());

    // Into the forest around kingdom 2's wonder: every shield goes.
    hub->activeKingdomTile->SetGridPosition({1280, 512});
    // The castle is now in kingdom 2, so this teleport crosses nothing. In x the target is 1280 -
    // 1024 = 256 from the kingdom's left edge, the same forest spot the serverless test uses in
    // kingdom 0.
    hub->StartTeleport(Advanced());
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && CastleAt({1280, 512}); }));
    EXPECT_TRUE(std::none_of(game.ActiveBoosts.begin(), game.ActiveBoosts.end(),
                             [](const auto& b) { return b->IsPeaceShield(); }));
}

TEST_F(TeleportPomeloServer, ASendingCarriesItsResourcesInTheWindowsOrder) {
    ConnectAndSelect({700, 380});
    // Five march slots, a load of 10000 and 5000 of each resource leave ample room for the 300 +
    // 500 + 200 = 1000 units sent, so no limit cuts the amounts.
    game.ActiveMarchesCapacity = 5;
    game.MarketplaceCapacity = 10000;
    // The tax does not show in the request: the 500 entered for stone is sent as 500.
    game.MarketplaceTax = 10;
    for (int type = 1; type <= 5; ++type) GiveResource(type, 5000);
    UISendResources& window = *hub->uiScripts->uiSendResources;
    // The member's position is given relative to its kingdom. With realK 1 the march's target
    // becomes x 512 + 128 = 640, while y stays 300.
    window.SetMarch(AllianceMember(
        ParseJson(R"({"user_id": 2000000, "name": "Ragnhild", "rank": 3, "power": 1,
                      "displayedX": 128, "displayedY": 300, "realK": 1})")));
    app->Step(2);
    // The value is set and then submitted, as typing and confirming would do. A type without a
    // selector is passed over silently and would be noticed only in the body check.
    const auto enter = [&](UIResourceSelector::ResourceTypes type, int amount) {
        for (const auto& s : window.selectors)
            if (s->resourceType == type) {
                s->input->SetValue(fmt::format("{}", amount));
                s->input->Submit();
            }
    };
    // The amounts are entered as iron, stone, wood, yet the body lists keys 1, 2, 3 (stone 500,
    // wood 200, iron 300): the order comes from the window, not from the typing.
    enter(UIResourceSelector::ResourceTypes::Iron, 300);
    enter(UIResourceSelector::ResourceTypes::Stone, 500);
    enter(UIResourceSelector::ResourceTypes::Wood, 200);
    window.startButton->Click();
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && !hub->PlayerMarchesInfo().empty(); }));
    const std::string body = LastBody("city.cityHandler.startMarch");
    // A search from position 0 that returns 0 means the body starts with this text. The march time
    // after it is not compared, so the closing "type":7 is looked for separately.
    EXPECT_EQ(body.rfind(R"({"resources":{"1":500,"2":200,"3":300},"finishCoordinateX":640,)"
                         R"("finishCoordinateY":300,"marchTime":)",
                         0),
              0u)
        << body;
    EXPECT_NE(body.find(R"("type":7})"), std::string::npos) << body;
}

TEST_F(TeleportPomeloServer, TheMarketplaceListsTheOtherMembersAndATapOpensTheSending) {
    ConnectAndSelect({700, 380});
    // The scene's list sits on the marketplace's member panel.
    GameObject* marketplace = hub->uiScripts->uiBuildingDetails->contentType.marketplace.get();
    ASSERT_TRUE(marketplace);
    // Inactive objects are included because the marketplace panel is closed at this point and a
    // plain search could miss its list.
    ASSERT_TRUE(marketplace->GetComponentInChildren<UIMembersViewMarketplace>(
        engine::Inactive::Include));

    GameObject& holder = GameObject::Create("Members");
    // The holder stays inactive while the list is put together, so that the component first
    // becomes active with its grid already set.
    holder.SetActive(false);
    GameObject& rows = holder.AddChild("Grid");
    auto* list = holder.AddComponent<UIMembersViewMarketplace>();
    list->grid = rows.AddComponent<engine::widgets::Grid>();
    holder.SetActive(true);
    ASSERT_TRUE(Step([&] { return rows.childCount() > 0; }));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rows.childCount(); ++i) names.push_back(rows.GetChild(i)->name());
    // The row objects carry the members' names, which lets the test check that the player is left
    // out and, below, that the tapped row's member reached the window.
    EXPECT_EQ(std::find(names.begin(), names.end(), game.User->Name()), names.end());
    auto* button = rows.GetChild(0)->GetComponentInChildren<engine::widgets::Button>();
    ASSERT_TRUE(button);
    button->Click();
    app->Step(2);
    UISendResources& window = *hub->uiScripts->uiSendResources;
    EXPECT_TRUE(window.gameObject().activeInHierarchy());
    EXPECT_EQ(window.member.Name, names[0]);
}

}  // namespace
}  // namespace zolt::test
