// The teleport to a map tile without a server: the kingdom rule (own kingdom, crossing refused,
// back home from abroad, a kill event's two kingdoms), the beginner teleport's resource limit, the
// question while marches are coming and the refusal while own ones are out, the out-of-teleports
// offer and its gold check; a teleport that is never sent (code 0) changes nothing; the peace
// shield item clears incoming attacks and scouts.
#include "city/support/CityFixture.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/Resource.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "items/Booster.h"
#include "items/ItemTeleport.h"
#include "map/Landmark.h"
#include "map/MapHooks.h"
#include "map/WorldTile.h"
#include "marches/IncomingMarch.h"
#include "marches/MilitaryManager.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/UIModalOutOfTeleports.h"
#include "quests/KvKGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using L = ScriptLocalization;

// The route doubles as the search text: without a server, a request shows up as a log line naming
// it.
constexpr std::string_view kUseItem = "city.cityHandler.useItem";
// Kingdom 0 holds x 0..511, kingdom 1 x 512..1023 (both in the first row of kingdoms).
constexpr Vector2 kHome{300, 400};
// The y is the same as kHome's, so x 700 alone, past 511, puts this tile in another kingdom.
constexpr Vector2 kNextKingdom{700, 400};

// No session exists here, so a teleport that passes the client's checks ends as a "not sent" log
// line. The tests count those lines to tell a request that went out from one that was held back.
class TeleportTest : public PushTest {
protected:
    TeleportTest() {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        HubHooks::ShowGeneralModal = [this](const std::string& t, const std::string&,
                                            const std::string& d, bool) {
            modals.push_back(t + "|" + d);
        };
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
        hub->m_PlayerIncomingMarches.clear();
        Game& game = Game::Instance();
        // The catalogue gives the kind of each item and the store gives prices. Just the advanced
        // teleport, 1001, has a price here, and that is the 1000 the offer shows.
        game.Items->ItemDetails(SharedJson(R"({
            "1000": {"category": "teleport", "type": "beginner"},
            "1001": {"category": "teleport", "type": "advanced"},
            "1002": {"category": "teleport", "type": "random"},
            "1300": {"category": "boost", "boostName": "peaceShield"}})"));
        game.Items->StoreItems(SharedJson(R"({"1001": 1000})"));
        // All five resources start at 500, under the limit of 1000, so the beginner teleport's
        // question appears only where a test raises one of them.
        game.LimitJumpersResources = 1000;
        for (int type = 1; type <= 5; ++type) GiveResource(type, 500);
        // The castle stands in kingdom 0, and the tile selected by default, kHome, is in the same
        // kingdom.
        Player(100, 100);
        holder_ = &engine::GameObject::Create("Tiles");
        tile_ = WorldTile::BuildTemplate(*holder_)->GetComponent<WorldTile>();
        Select(kHome);
    }
    ~TeleportTest() override {
        // Modals, boosts, catalogue, gold and landmarks live in shared objects and statics that
        // outlast the fixture, so they are put back for the next test.
        UIModal::HideAll();
        Game& game = Game::Instance();
        game.ActiveBoosts.clear();
        game.Items->ItemDetails(nullptr);
        game.Items->StoreItems(nullptr);
        game.LimitJumpersResources = 0;
        game.GoldAmount = 0;
        Game::KingdomLandmarks = {};
        // The hub must not go on pointing at a tile that belongs to a finished test.
        hub->activeKingdomTile = nullptr;
        hub->m_PlayerIncomingMarches.clear();
    }

    // Each call replaces the user with a new one, so a kingdom pass given in one case does not
    // reach the next. The doubled braces are how fmt writes a literal brace.
    static User& Player(int x, int y, int kingdom = 0) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "x": {}, "y": {}, "k": {}}})", x, y, kingdom)));
        return *Game::Instance().User;
    }
    void Select(Vector2 at) {
        tile_->SetGridPosition(at);
        hub->activeKingdomTile = tile_;
    }
    // This sets the count and does not add to it: a second call with 1 leaves one item, not two.
    static void Own(std::string_view id, int count) {
        Game::Instance().Items->PlayerItems.Set(std::string(id), engine::Json::Number(count));
    }
    // The type is a parameter, so despite the name this also builds events with another goal, such
    // as gatherResources, which must not open the border.
    static void KillEvent(int mine, int other, const char* type) {
        auto event = std::make_shared<KvKGameEvent>(
            ParseJson(fmt::format(R"({{"type": "{}", "kingdoms": [{}, {}]}})", type, mine, other)));
        event->GameEventType = GameEvent::EventType::KVKEvent;
        event->MyKingdom = mine;
        event->OtherKingdom = other;
        Game::Instance().GameEvents.push_back(event);
    }
    // All marches built here share id 5, so the tests tell them apart by kind.
    void Incoming(March::Type type) {
        auto march = std::make_shared<IncomingMarch>(ParseJson(R"({"id": 5})"));
        march->MarchType = type;
        hub->m_PlayerIncomingMarches.push_back(march);
    }
    UIGeneralModalWithConfirmation& Dialog() {
        return *hub->uiModals->generalModalWithConfirmation;
    }
    bool DialogShown() { return Dialog().gameObject().activeSelf(); }
    UIModalOutOfTeleports& OutOfTeleports() { return *hub->uiModals->outOfTeleports; }
    // The count runs over the whole test, so a test with several teleports must compare it with an
    // earlier value or expect the running total.
    std::size_t Sent() { return log.Count(fmt::format("Request to {} not sent", kUseItem)); }
    // The flow from the tile's button, its frames run out.
    void Teleport() {
        MilitaryManager::StartTeleport();
        Step(3);
    }

    std::vector<std::string> modals;
    WorldTile* tile_ = nullptr;

private:
    engine::GameObject* holder_ = nullptr;
};

TEST_F(TeleportTest, TheKingdomRuleDecidesWhetherTheRequestGoes) {
    struct Case {
        const char* name;
        Vector2 castle;
        std::optional<int> originAbroad;  // a kingdom pass from that kingdom
        std::optional<const char*> event;  // an event between kingdoms 0 and 1
        Vector2 target;
        bool sent;
    };
    // A refused case must produce exactly this one modal and a permitted one none, so each case is
    // checked from both sides.
    const std::string refusal =
        L::Teleport() + "|" + L::CantTeleportToOtherKingdomsWithoutBeginnerTeleport();
    const std::vector<Case> cases{
        {"own kingdom", {100, 100}, {}, {}, kHome, true},
        {"into another kingdom", {100, 100}, {}, {}, kNextKingdom, false},
        {"back home from abroad", {700, 100}, 0, {}, kHome, true},
        {"abroad, into a third kingdom", {700, 100}, 0, {}, {1200, 400}, false},
        {"kill event into the other side", {100, 100}, {}, "killTroops", kNextKingdom, true},
        {"other event into the other side", {100, 100}, {}, "gatherResources", kNextKingdom,
         false},
    };
    // Three of the cases send, yet two teleports are enough, because a request that never leaves
    // uses none up. If it did, the kill event case would find none left and meet the offer
    // instead.
    Own("1001", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modals.clear();
        Game::Instance().GameEvents.clear();
        User& user = Player(static_cast<int>(c.castle.x), static_cast<int>(c.castle.y),
                            c.originAbroad ? 1 : 0);
        // The pass marks the player as a guest. With the castle at {700, 100} in kingdom 1 and
        // origin 0, kHome at x 300 is the way back and allowed, while x 1200 lies in a third
        // kingdom, 2, and is refused.
        if (c.originAbroad) user.SetKingdomPass(KingdomPassData{true, *c.originAbroad, {}});
        if (c.event) KillEvent(0, 1, *c.event);
        Select(c.target);
        // The log is not cleared between cases, so the growth is what counts.
        const std::size_t before = Sent();
        Teleport();
        EXPECT_EQ(Sent() - before, c.sent ? 1u : 0u);
        EXPECT_EQ(modals, c.sent ? std::vector<std::string>{} : std::vector{refusal});
    }
}

TEST_F(TeleportTest, ABeginnerCrossingAboveTheLimitAsksFirstAndItsCancelSendsNothing) {
    // Just the beginner teleport is owned, and the target lies across the border: this is the
    // combination to which the resource limit applies.
    Own("1000", 1);
    Select(kNextKingdom);
    GiveResource(3, 1000);  // exactly the limit: no question
    Teleport();
    EXPECT_EQ(Sent(), 1u);
    EXPECT_FALSE(DialogShown());

    // One unit above the limit is enough. The limit holds for each resource by itself: the five
    // together were already at 4 * 500 + 1000 = 3000 in the first pass, and nothing was asked.
    GiveResource(3, 1001);
    Teleport();
    Step(10);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().headerLabel->text(), L::BeginnerTeleportResourcesErrorTitle());
    // The text names the limit with a thousands separator, not the 1,001 the player holds.
    EXPECT_NE(Dialog().statementLabel->text().find("1,000"), std::string::npos);
    EXPECT_EQ(Dialog().okButtonLabel->text(), L::BeginnerTeleportResourcesErrorButtonContinue());
    EXPECT_EQ(Sent(), 1u);
    Dialog().cancelButton->Click();
    Step(3);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Sent(), 1u);

    // Confirmed, the full teleport goes (with the beginner teleport, not bought).
    Teleport();
    Step(10);
    ASSERT_TRUE(DialogShown());
    Dialog().okButton->Click();
    Step(3);
    // The total of two is made up of the first crossing and the confirmed one; the cancelled
    // attempt in between added nothing.
    EXPECT_EQ(Sent(), 2u);
}

TEST_F(TeleportTest, IncomingMarchesAskFirstAndOwnMarchesRefuseEvenAfterThat) {
    Own("1001", 1);
    // One incoming attack is enough to raise the question, and until it is answered no request may
    // go.
    Incoming(March::Type::Attack);
    Teleport();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().headerLabel->text(), L::Teleport());
    EXPECT_EQ(Dialog().statementLabel->text(), L::Translate("AreYouSureTeleportPopUp"));
    EXPECT_EQ(Sent(), 0u);

    // The player's own march appears while the question is already open. The check for own marches
    // must therefore run after the confirmation as well, or the teleport would slip past it.
    hub->m_PlayerMarchesInfo.push_back(std::make_shared<PlayerMarchCacheResource>(
        ParseJson(R"({"id": 9, "type": 1, "xStart": 100, "yStart": 100, "xFinish": 300,
                      "yFinish": 400, "time_left": 60, "real_time": 60})")));
    Dialog().okButton->Click();
    Step(3);
    EXPECT_EQ(modals, std::vector{L::Teleport() + "|" + L::ActiveMarchesTeleportPopUp()});
    EXPECT_EQ(Sent(), 0u);
}

TEST_F(TeleportTest, WithoutATeleportTheOfferBuysTheAdvancedOneWithinTheGold) {
    // No teleport has been given to the player in this test, so the flow ends at the offer instead
    // of a request.
    Teleport();
    UIModalOutOfTeleports& offer = OutOfTeleports();
    ASSERT_TRUE(offer.gameObject().activeSelf());
    EXPECT_EQ(offer.headerLabel->text(), L::Teleport());
    EXPECT_EQ(offer.statementLabel->text(), L::YouDoNotHaveATeleportItem());
    EXPECT_EQ(offer.okCostLabel->text(), "1000");

    // Short of gold: the gold prompt, nothing sent.
    Game::Instance().GoldAmount = 999;
    // With 999 the player is one short of the price. The prompt uses the shared confirmation
    // dialog, which is why the header is read there.
    offer.okButton->Click();
    Step(5);
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(Dialog().headerLabel->text(), L::NotEnoughGold());

    UIModal::HideAll();
    // Gold equal to the price is enough; the comparison must not demand more than 1000.
    Game::Instance().GoldAmount = 1000;
    Teleport();
    ASSERT_TRUE(OutOfTeleports().gameObject().activeSelf());
    OutOfTeleports().okButton->Click();
    Step(3);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_FALSE(OutOfTeleports().gameObject().activeSelf());
    // Hidden, the offer keeps nothing: its button buys nothing more.
    EXPECT_EQ(OutOfTeleports().headerLabel->text(), "");
    OutOfTeleports().okButton->Click();
    Step(3);
    EXPECT_EQ(Sent(), 1u);
}

TEST_F(TeleportTest, ATeleportThatIsNeverSentLeavesTheMapTheShieldAndTheInterface) {
    // The shield, the landmark and the free interface are the three things a teleport into the
    // forest could change, so each is given a known state before the request.
    const auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    Game::Instance().ActiveBoosts.push_back(shield);
    Game::KingdomLandmarks[0] = Landmark(0, 1, ParseJson(R"({"x": 10, "y": 20})"));
    // Into the forest of the castle's kingdom, with the full teleport.
    Select({256, 512});
    Own("1001", 1);
    // The hub is called directly to get a full teleport, the kind that could clear landmarks and
    // reload the game.
    hub->StartTeleport(std::dynamic_pointer_cast<ItemTeleport>(Game::Instance().Items->GetItem("1001")));
    Step(5);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_FALSE(GameManager::isUIBlocked);
    // The size and the pointer are both checked, so neither a removed shield nor one replaced by a
    // copy would pass.
    ASSERT_EQ(Game::Instance().ActiveBoosts.size(), 1u);
    EXPECT_EQ(Game::Instance().ActiveBoosts[0], shield);
    EXPECT_EQ(Game::KingdomLandmarks[0].Coordinates, (Vector2{10, 20}));
    // The reload comes with a delay, so many more frames are run before the log is searched for
    // its attempt to log in.
    Step(300);
    EXPECT_EQ(log.Count("no session manager to log in with"), 0u);
}

TEST_F(TeleportTest, APeaceShieldClearsIncomingAttacksAndScoutsAndToasts) {
    Incoming(March::Type::Attack);
    Incoming(March::Type::Scout);
    Incoming(March::Type::Reinforce);
    // The event takes a plain function pointer, which the plus sign makes from the lambda. Such a
    // lambda can't capture, so the counter is static, and it is set to 0 again for a repeated run
    // in the same process.
    static int raised = 0;
    raised = 0;
    GameManager::UpdateIncomingMarches.Add(+[] { ++raised; });
    hub->AddPieceShield(nullptr);
    ASSERT_EQ(hub->PlayerIncomingMarches().size(), 1u);
    // A reinforcement is friendly, so the shield leaves it on its way while the attack and the
    // scout disappear.
    EXPECT_EQ(hub->PlayerIncomingMarches()[0]->MarchType, March::Type::Reinforce);
    // The toast is queued, not shown at once; it reaches the list when Drain runs the queue.
    EXPECT_TRUE(toasts.empty());
    Drain();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::ShieldActivatedNotificationTitle());
    EXPECT_EQ(toasts[0].text, L::ShieldActivatedNotificationText());
    EXPECT_EQ(toasts[0].icon, "peaceShield");
    // Two marches were removed but the listeners are told once, after the change as a whole.
    EXPECT_EQ(raised, 1);
    // The handler would otherwise stay registered and run in later tests. This drops every handler
    // of the event, not just the one added here.
    GameManager::UpdateIncomingMarches.RemoveAll();
}

}  // namespace
}  // namespace zolt::test
