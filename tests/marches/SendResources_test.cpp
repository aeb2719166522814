// Sending resources without a server: the marketplace's tax, load and gross limit; the overflow
// that makes the other resources give way (the worked example, wood before iron); the tax shown as
// "0"; a resource not owned greys its slider; the destination with and without coordinates by
// alliance rank, the name escaped; no free march slot sends nothing; the member list leaves out the
// player and shows higher ranks first.
#include "city/support/CityFixture.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/Resource.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/widgets/BoxCollider.h"
#include "marches/UIMembersViewMarketplace.h"
#include "marches/UIResourceSelector.h"
#include "marches/UISendResources.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Type = UIResourceSelector::ResourceTypes;

// Checks the arithmetic and the window for sending resources, using members built from JSON and a
// player, stocks and marketplace held in the game singleton. Tests that need other values set them
// before opening the window, then type amounts or move sliders and read the labels. The selectors
// share one gross limit, so raising one can lower the others. Sending is judged by the recorded
// dialogs and the log, as no server answers.
AllianceMember Member(int id, const char* name, std::uint32_t rank, std::int64_t power) {
    AllianceMember m(ParseJson(fmt::format(
        R"({{"user_id": {}, "name": "{}", "rank": {}, "power": {}, "displayedX": 40,
             "displayedY": 50, "realK": 0}})",
        id, name, rank, power)));
    return m;
}

class SendResourcesTest : public PushTest {
protected:
    SendResourcesTest() {
        HubHooks::ShowGeneralModal = [this](const std::string& t, const std::string&,
                                            const std::string&, bool) { modals.push_back(t); };
        Game& game = Game::Instance();
        game.MarketplaceCapacity = 10000;
        game.MarketplaceTax = 10;
        game.TradeMarchBaseSpeed = 1;
        // Each stock of 20000 lies above the gross limit of 11111, so the marketplace and not the
        // stock sets the limit.
        for (int type = 1; type <= 5; ++type) GiveResource(type, 20000);
        Rank(3);
    }
    ~SendResourcesTest() override {
        // The singleton outlives the test, so the marketplace and march values are put back to 0
        // for the next one.
        Game& game = Game::Instance();
        game.MarketplaceCapacity = 0;
        game.MarketplaceTax = 0;
        game.ActiveMarchesCapacity = 0;
        for (int type = 1; type <= 5; ++type) game.setResource(nullptr);
    }
    // Replaces the whole user, always with id 1, so a test must call it before opening the window
    // that depends on the rank.
    static void Rank(int rank) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": 1, "name": "Me", "x": 100, "y": 100, "allianceId": 7, "allianceRank": {}}})",
            rank)));
    }
    UISendResources& Window() { return *hub->uiScripts->uiSendResources; }
    UIResourceSelector& Selector(Type type) {
        for (const auto& s : Window().selectors)
            if (s->resourceType == type) return *s;
        // Throwing keeps the returned reference valid in every case; a missing type fails the test
        // at once.
        throw std::logic_error("no selector");
    }
    // The amount typed into the selector's entry and submitted, as a player does.
    void Enter(Type type, std::int32_t amount) {
        UIResourceSelector& s = Selector(type);
        s.input->SetValue(fmt::format("{}", amount));
        s.input->Submit();
    }
    void Open(const AllianceMember& member) {
        Window().SetMarch(member);
        Step(2);
    }
    std::vector<std::string> modals;
};

TEST_F(SendResourcesTest, TheMarketplaceArithmetic) {
    struct Case {
        std::uint32_t capacity;
        float tax;
        std::int32_t gross;
    };
    // The gross is the capacity divided by the share left after tax, cut to a whole number: 10000
    // / 0.9 gives 11111. From 100 percent nothing would arrive, so it is 0. 4000000000 / 0.5 is
    // 8000000000, beyond 32 bits, and is held at the largest int.
    const Case cases[]{{10000, 10, 11111},
                       {10000, 0, 10000},
                       {10000, 100, 0},
                       {10000, 150, 0},
                       {4000000000u, 50, std::numeric_limits<std::int32_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        Game::Instance().MarketplaceCapacity = c.capacity;
        Game::Instance().MarketplaceTax = c.tax;
        EXPECT_EQ(UISendResources::GetMaxResources(), c.gross);
    }
    // The loop leaves its last case in the singleton, so the usual values are restored first.
    Game::Instance().MarketplaceCapacity = 10000;
    Game::Instance().MarketplaceTax = 10;
    // Ten percent of 11111 is 1111.1, cut to 1111; the remaining 10000 is exactly the capacity.
    EXPECT_EQ(UISendResources::Tax(11111), 1111);
    EXPECT_EQ(UISendResources::Load(11111), 10000);
}

TEST_F(SendResourcesTest, TheOtherResourcesGiveWayWoodBeforeIron) {
    Open(Member(2, "Ally", 2, 10));
    ASSERT_EQ(Window().selectors.size(), 5u);
    EXPECT_EQ(Window().selectors[1]->resourceType, Type::Wood);
    EXPECT_EQ(Window().selectors[2]->resourceType, Type::Iron);
    EXPECT_EQ(Selector(Type::Stone).maxResources(), 11111);
    Enter(Type::Wood, 3000);
    Enter(Type::Iron, 3000);
    EXPECT_TRUE(Window().startButton->isEnabled());
    // 3000 + 3000 + 6000 is 12000, which is 889 over 11111. The newest entry stays whole and the
    // others share the cut: wood gives 444, the smaller half, and iron the remaining 445, leaving
    // 2556 and 2555.
    Enter(Type::Stone, 6000);
    EXPECT_EQ(Selector(Type::Stone).amount, 6000);
    EXPECT_EQ(Selector(Type::Wood).amount, 2556);
    EXPECT_EQ(Selector(Type::Iron).amount, 2555);
    EXPECT_EQ(Window().totalResources, 11111);
    EXPECT_EQ(Window().taxValueLabel->text(), "-1,111");
    EXPECT_EQ(Window().loadLabel->text(), "10,000 / 10,000");
    EXPECT_EQ(Selector(Type::Wood).input->value(), "2,556");

    // One resource alone up to its limit never overflows. Opened anew, nothing is chosen and
    // the last sending's tax is gone.
    Open(Member(2, "Ally", 2, 10));
    // The untouched label has its own spacing and no thousands separator, unlike the one written
    // once an amount is chosen.
    EXPECT_EQ(Window().loadLabel->text(), " 0 /10000");
    EXPECT_EQ(Window().taxValueLabel->text(), "0");
    EXPECT_FALSE(Window().startButton->isEnabled());
    Selector(Type::Food).MoveSlider(1);
    EXPECT_EQ(Selector(Type::Food).amount, 11111);
    EXPECT_EQ(Window().loadLabel->text(), "10,000 / 10,000");
}

TEST_F(SendResourcesTest, NoTaxShowsZeroAndAResourceNotOwnedGreysItsSlider) {
    Game::Instance().MarketplaceTax = 0;
    Game::Instance().setResource(nullptr);
    GiveResource(5, 0);
    Open(Member(2, "Ally", 2, 10));
    Enter(Type::Stone, 500);
    EXPECT_EQ(Window().taxValueLabel->text(), "0");
    UIResourceSelector& silver = Selector(Type::Silver);
    EXPECT_EQ(silver.maxResources(), 0);
    EXPECT_FALSE(silver.slider->gameObject().GetComponent<engine::widgets::BoxCollider>()->enabled());
    EXPECT_FLOAT_EQ(silver.sliderBackground->alpha(), 0.4f);
    EXPECT_TRUE(Selector(Type::Stone).slider->gameObject()
                    .GetComponent<engine::widgets::BoxCollider>()->enabled());
    // Not a number, or 0, reads 1; above the limit, the limit; with nothing to send, 0.
    silver.input->SetValue("abc");
    // The limit of 0 wins over the lowest value of 1, so text that isn't a number can't ask for
    // something the player doesn't have.
    EXPECT_EQ(silver.input->value(), "0");
    Selector(Type::Wood).input->SetValue("x");
    EXPECT_EQ(Selector(Type::Wood).input->value(), "1");
    Selector(Type::Wood).input->SetValue("99999");
    // Without tax the gross limit equals the capacity, 10000 instead of 11111. The entry is
    // limited by SetValue alone, before any Submit.
    EXPECT_EQ(Selector(Type::Wood).input->value(), "10000");
}

TEST_F(SendResourcesTest, TheDestinationShowsCoordinatesFromRankThreeAndEscapesTheName) {
    const std::string to = ScriptLocalization::SendingResourceTo();
    Rank(2);
    Open(Member(2, "[b]Ally", 2, 10));
    // The bracket in the name is doubled up into "[[]" so the label shows "[b]" as text instead of
    // reading it as markup; the colour tag before it is the label's own.
    EXPECT_EQ(Window().destinationLabel->text(), to + ": [fff4b8][[]b]Ally");
    Rank(3);
    Open(Member(2, "Ally", 2, 10));
    EXPECT_NE(Window().destinationLabel->text().find("Ally [K: "), std::string::npos);
    EXPECT_NE(Window().destinationLabel->text().find("X: 40  Y: 50][-]"), std::string::npos);
}

TEST_F(SendResourcesTest, WithoutAFreeMarchSlotNothingIsSent) {
    Game::Instance().ActiveMarchesCapacity = 0;
    Open(Member(2, "Ally", 2, 10));
    Enter(Type::Stone, 500);
    Window().startButton->Click();
    EXPECT_EQ(modals, std::vector{ScriptLocalization::MaxMarchCapacityReached()});
    // The dialog alone would not prove that nothing went out, so the log must also hold no attempt
    // to send.
    EXPECT_EQ(log.Count("Request to city.cityHandler.startMarch not sent"), 0u);

    // The window stays open with its 500 stone; only the capacity changes, so the free slot must
    // be looked up at each click.
    Game::Instance().ActiveMarchesCapacity = 1;
    Window().startButton->Click();
    Step(3);
    EXPECT_EQ(log.Count("Request to city.cityHandler.startMarch not sent"), 1u);
}

TEST_F(SendResourcesTest, TheMemberListLeavesOutThePlayerHigherRanksFirst) {
    // Power decides only within a rank: Mid2 with 70 precedes Mid with 50, yet Low comes last
    // despite 900. "Me" carries the player's id 1 and is dropped although its rank is 5.
    const std::vector<AllianceMember> members{Member(5, "Low", 1, 900), Member(1, "Me", 5, 1),
                                              Member(6, "Lead", 5, 10), Member(7, "Mid", 3, 50),
                                              Member(8, "Mid2", 3, 70)};
    std::vector<std::string> names;
    for (const AllianceMember& m : UIMembersViewMarketplace::Ordered(members))
        names.push_back(m.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Lead", "Mid2", "Mid", "Low"}));
}

}  // namespace
}  // namespace zolt::test
