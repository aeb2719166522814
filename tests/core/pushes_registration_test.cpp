// The push registration of every login: the families first, through their slots, then the 43
// general routes in their order; nothing without a connection.
#include "core/support/PushFixture.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

// Needs no fixture: the table comes from a static call, so neither a hub nor a connection takes
// part. The test checks two things, the exact sequence of route names and that no two entries
// share a handler.
TEST(PushRoutes, TheFortyThreeGeneralRoutesInTheirOrder) {
    // Order counts here as well as content. Swapping two names, dropping one or repeating one
    // makes the comparison fail, so a route added to the table needs its name added at the same
    // position in this list.
    const std::vector<std::string_view> expected = {"onFbGoldReceived",
                                                    "onRefreshItems",
                                                    "onRefreshStamina",
                                                    "onReinforcementsReceived",
                                                    "onReinforcementsReleased",
                                                    "onRefreshEmbassy",
                                                    "onRefreshReinforcementsSent",
                                                    "onReinforcementsSent",
                                                    "onRefreshResearches",
                                                    "onHelpRequest",
                                                    "onHelpReceived",
                                                    "onRefreshResources",
                                                    "onRefreshBonuses",
                                                    "onRefreshAlliancePoints",
                                                    "onRefreshEvent",
                                                    "onRefreshAllianceEventPoints",
                                                    "onRefreshAllianceEvent",
                                                    "onRefreshPower",
                                                    "onRefreshUser",
                                                    "onRefreshKingdomPass",
                                                    "onRefreshHero",
                                                    "onNewMessage",
                                                    "onNewReport",
                                                    "onRefreshGold",
                                                    "onRefreshTroops",
                                                    "onRefreshTroopsInjured",
                                                    "onRefreshBuildingsCapacities",
                                                    "onRefreshUnreadMessages",
                                                    "onChatMessage",
                                                    "onRefreshCounters",
                                                    "onRefreshRally",
                                                    "onRefreshRallyMember",
                                                    "onRefreshKnight",
                                                    "onRemoveKnight",
                                                    "onRefreshAllianceGift",
                                                    "onRefreshAllianceGiftLevel",
                                                    "onRefreshVip",
                                                    "onWonderEnteredContestedMode",
                                                    "onWonderEnteredProtectedMode",
                                                    "onRefreshTitle",
                                                    "onSubscriptionUpdated",
                                                    "onRefreshStorePacks",
                                                    "onPeaceShieldExpired"};
    // Only the names are copied out, because the handlers have no expected value to compare with;
    // they are checked against each other further down.
    std::vector<std::string_view> routes;
    const auto& table = GameManager::GeneralPushRoutes();
    for (const auto& entry : table) routes.push_back(entry.route);
    // A mismatch is recorded but does not end the test, so the handler check still runs. That
    // check takes its bounds from the table and not from the expected list, which keeps its
    // indexes valid even when the lengths differ. Starting j at i + 1 compares each pair once and
    // never an entry with itself: 43 entries give 43 * 42 / 2 = 903 comparisons. A failure prints
    // both route names, which points to the row that was copied without changing its handler.
    EXPECT_EQ(routes, expected);
    // One handler each.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            EXPECT_NE(table[i].handler, table[j].handler)
                << table[i].route << " " << table[j].route;
}

// Adds nothing to PushTest; it gives these tests their own suite name.
class PushRegistration : public PushTest {};

// Opens no connection itself, so it depends on the fixture leaving the hub without one.
TEST_F(PushRegistration, WithoutAConnectionNothingIsRegistered) {
    // Drops whatever was logged before this point, so the counts below cover only the call under
    // test.
    log.Clear();
    hub->DefineGameEventDelegates();
    // Exactly one: zero would mean the refusal went unreported, two or more that it was repeated.
    EXPECT_EQ(log.Count("Push handlers not registered: there is no connection"), 1u);
    // The text differs from the message above right after "handler", where that one goes on with
    // an "s", so the single refusal line cannot be counted here.
    EXPECT_EQ(log.Count("Push handler for"), 0u);  // not one line per route
}

}  // namespace
}  // namespace zolt::test
