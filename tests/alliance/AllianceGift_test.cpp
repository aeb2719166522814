/*
 * Parses small JSON gifts into AllianceGift and checks the fields the constructor derives from
 * them. Two tests run tables of cases, and the last covers giver, pack and copying between gifts.
 * Results depend on shared state the fixture sets first: the clock decides expiry, and the item
 * handler in the Game singleton decides which reward items exist.
 */
#include "alliance/AllianceGift.h"

#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt {
namespace {

using test::ParseJson;
using test::SharedJson;

// The device's clock stands at 2030-01-01T00:00:00.000Z.
class AllianceGiftTest : public test::ModelTest {
protected:
    AllianceGiftTest() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        // The handler must be in place before its details are loaded, since ItemDetails is called
        // through Game. Item 7 is the sole known item.
        Game::Instance().Items = std::make_shared<ItemsHandler>();
        Game::Instance().Items->ItemDetails(
            SharedJson(R"({"7": {"category": "teleport", "type": "advanced"}})"));
    }
    // Game outlives each test, so an empty handler replaces the one that knows item 7.
    ~AllianceGiftTest() override { Game::Instance().Items = std::make_shared<ItemsHandler>(); }
};

TEST_F(AllianceGiftTest, StateAndExpiry) {
    struct Case {
        std::string gift;
        bool available, collected, expired;
        bool hasExpiry;
    };
    // A readable date outweighs the status: "expired" with a date in February 2030 is not expired.
    // With the unreadable "soon" the status decides. A collected gift drops its date, and statuses
    // are case-sensitive.
    const Case cases[] = {
        {R"({"status": "available", "expireAt": "2029-12-31T00:00:00.000Z"})", true, false, true,
         true},
        {R"({"status": "expired", "expireAt": "2030-02-01T00:00:00.000Z"})", false, false, false,
         true},
        {R"({"status": "collected", "expireAt": "2029-12-31T00:00:00.000Z"})", false, true, false,
         false},
        {R"({"status": "expired", "expireAt": "soon"})", false, false, true, false},
        {R"({"status": "Available"})", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        const AllianceGift gift(ParseJson(c.gift));
        EXPECT_EQ(gift.IsAvailable, c.available);
        EXPECT_EQ(gift.IsCollected, c.collected);
        EXPECT_EQ(gift.IsExpired, c.expired);
        EXPECT_EQ(gift.ExpireDate != kZeroDateTime, c.hasExpiry);
    }
}

TEST_F(AllianceGiftTest, RewardsOfOpenedGifts) {
    struct Case {
        std::string gift;
        std::string reward;
        bool item;
    };
    const std::string points = "1,500 " + ScriptLocalization::AlliancePoints();
    // Gold wins over points, and points win over the item's name, though RewardItem is still set.
    // Unknown item 8 gives nothing. An unopened gift hides its reward unless its type is 100.
    const Case cases[] = {
        {R"({"status": "collected", "reward": {"itemId": 7}})", ScriptLocalization::AdvancedTeleport(),
         true},
        {R"({"status": "collected", "reward": {"itemId": 8}})", "", false},
        {R"({"status": "collected", "reward": {"gold": 50, "loyaltyPoints": 1500}})", "50", false},
        {R"({"status": "collected", "reward": {"itemId": 7, "loyaltyPoints": 1500}})", points, true},
        {R"({"status": "collected", "reward": {"loyaltyPoints": 1500}})", points, false},
        {R"({"status": "available", "reward": {"gold": 50}})", "", false},
        {R"({"status": "available", "giftType": 100, "reward": {"gold": 50}})", "50", false},
        {R"({"status": "collected", "reward": "gold"})", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        const AllianceGift gift(ParseJson(c.gift));
        EXPECT_EQ(gift.Reward, c.reward);
        EXPECT_EQ(gift.RewardItem != nullptr, c.item);
    }
}

TEST_F(AllianceGiftTest, GiverAndPack) {
    const AllianceGift none(ParseJson(R"({"id": 3, "giftType": 2})"));
    EXPECT_EQ(none.ID, 3u);
    EXPECT_EQ(none.Type, 2u);
    EXPECT_EQ(none.PackId, -1);
    EXPECT_FALSE(none.PlayerName.has_value());
    AllianceGift other(ParseJson(R"({"playerName": "Ann", "packId": 12})"));
    // Absent values are copied too: pack 12 becomes -1 and "Ann" is cleared.
    other.UpdatePackIdAndPlayerName(none);
    EXPECT_EQ(other.PackId, -1);
    EXPECT_FALSE(other.PlayerName.has_value());
}

}  // namespace
}  // namespace zolt
