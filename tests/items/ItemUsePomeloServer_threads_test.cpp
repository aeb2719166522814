// Item use and purchase against the real Pomelo test server (tests/server): the player's canned
// inventory and gold, then uses (speed-ups on a timer and without, several units, a rename, a
// march speed-up, bought and used), a store purchase and a use of several items, each body read
// back from the server; the counts and the gold the server pushes land in the model and the armed
// window refresh runs once per push. A refusal (500) changes nothing and unblocks; the request
// variants of the map, the marches and the presets reach the server as it expects them.
#include "core/support/GameServerFixture.h"
#include "items/ItemChangeName.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemsHooks.h"
#include "items/support/ItemRow.h"
#include "marches/MarchTimer.h"
#include "session/RequestManager.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// A research's timer, as the speed-up requests name it.
class ResearchLikeTimer : public QueueTimer {
public:
    std::string GetStringType() const override { return "research"; }
};

class ItemUsePomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        ItemsHooks::RefreshSpeedUpItems = [this] { refreshed.push_back("speed-ups"); };
        ItemsHooks::ReloadItemsTab = [this] { refreshed.push_back("items"); };
        ItemsHooks::RefreshShowItems = [this] { refreshed.push_back("show-items"); };
        ItemsHooks::ForceRefreshBuildingRequirements = [this] {
            refreshed.push_back("requirements");
        };
    }
    void TearDown() override {
        ItemsHooks::Reset();
        game.BookmarksCapacity = 0;
        GameServerTest::TearDown();
    }

    // Until the operation has ended and the pushes it waits for have landed.
    bool Settled(const std::function<bool()>& landed) {
        return Step([&] { return !GameManager::isUIBlocked && landed(); });
    }
    std::int32_t Owned(std::string_view id) const { return game.Items->GetItemsNoOwned(id); }

    std::vector<std::string> dialogs;
    std::vector<std::string> refreshed;
};

TEST_F(ItemUsePomeloServer, UsesAndPurchasesLeaveThePushedCountsAndRefreshOncePerPush) {
    Connect();
    ASSERT_EQ(game.GoldAmount, 12850u);
    ASSERT_EQ(Owned("3201"), 22);

    // A speed-up on a research: the timer names the type, whatever the speed-up's own.
    const auto research = std::make_shared<ResearchLikeTimer>();
    for (const char* id : {"3201", "3101"}) {
        SCOPED_TRACE(id);
        const std::int32_t before = Owned(id);
        refreshed.clear();
        hub->UseItem(game.Items->GetItem(id), 1, research, std::nullopt);
        ASSERT_TRUE(Settled([&] { return Owned(id) == before - 1; }));
        EXPECT_EQ(LastBody("city.cityHandler.useItem"),
                  fmt::format(R"({{"id":"{}","amount":1,"speedUpType":"research"}})", id));
        ASSERT_TRUE(Step([&] { return !refreshed.empty(); }));
        EXPECT_EQ(refreshed, (std::vector<std::string>{"speed-ups"}));
    }
    // The same speed-up with no timer, and a name that only a rename sends.
    hub->UseItem(game.Items->GetItem("3201"), 1, nullptr, std::string("ignored"));
    ASSERT_TRUE(Settled([&] { return Owned("3201") == 20; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"3201","amount":1})");

    // Five units at once: the kind's follow-up once, with 5, and the multiple-use toast.
    auto five = std::make_shared<TestItem>();
    five->Id = "3000";
    toasts.clear();
    hub->UseItem(five, 5, nullptr, std::nullopt);
    ASSERT_TRUE(Settled([&] { return Owned("3000") == 35; }));
    EXPECT_EQ(five->afterUses, 1);
    EXPECT_EQ(five->lastAmount, 5u);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ConfirmationGetItemTitle());
    EXPECT_NE(toasts[0].text.find("Test Item"), std::string::npos);
    EXPECT_NE(toasts[0].text.find('5'), std::string::npos);
    EXPECT_EQ(toasts[0].icon, "test_icon");

    // A rename sends its name and reports the outcome.
    std::vector<bool> renamed;
    const auto onRename = Delegate<bool>::From([&](bool done) { renamed.push_back(done); });
    GameManager::UpdateUserName.Add(onRename);
    hub->UseItem(game.Items->GetItem("1204"), 1, nullptr, std::string("Tester2"));
    ASSERT_TRUE(Settled([&] { return Owned("1204") == 0; }));
    GameManager::UpdateUserName.Remove(onRename);
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1204","amount":1,"name":"Tester2"})");
    EXPECT_EQ(renamed, (std::vector<bool>{true}));

    // A march speed-up on a march's timer names the march.
    const auto march = std::make_shared<MarchTimer>(
        ParseJson(R"({"id": 123456789012, "time_left": 600, "type": 1})"));
    hub->UseItem(game.Items->GetItem("3501"), 1, march, std::nullopt);
    ASSERT_TRUE(Settled([&] { return Owned("3501") == 2; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"3501","amount":1,"speedUpType":"marchSpeedUp","marchId":123456789012})");

    // Bought and used: the gold is pushed, the count stays, the window refreshes once.
    refreshed.clear();
    hub->BuyAndUseItem(game.Items->GetItem("1600"), 2, nullptr, std::nullopt);
    ASSERT_TRUE(Settled([&] { return game.GoldAmount == 12850u - 240; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1600","amount":2,"spendGold":true})");
    ASSERT_TRUE(Step([&] { return !refreshed.empty(); }));
    EXPECT_EQ(refreshed, (std::vector<std::string>{"items", "show-items"}));
    EXPECT_EQ(Owned("1600"), 4);

    // A purchase into the inventory.
    refreshed.clear();
    toasts.clear();
    hub->BuyItem(game.Items->GetItem("1650"), 3);
    ASSERT_TRUE(Settled([&] { return Owned("1650") == 10; }));
    EXPECT_EQ(LastBody("city.storeItemsHandler.purchaseItem"), R"({"id":"1650","amount":3})");
    ASSERT_TRUE(Step([&] { return game.GoldAmount == 12850u - 240 - 240 && !refreshed.empty(); }));
    EXPECT_EQ(refreshed, (std::vector<std::string>{"items"}));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ConfirmationGetItemTitle());

    // Ten bookmark slots: two owned and eight bought, one request; the slots are the model's at
    // once, and the requirements window checks again after the next resources push.
    game.BookmarksCapacity = 20;
    refreshed.clear();
    hub->BuyAndUseAmountItems({{1300, 2}}, {{1300, 8}}, 10, "Bookmark Slots", "bookmarkItem");
    ASSERT_TRUE(Settled([&] { return Owned("1300") == 0 && game.GoldAmount == 12370u - 2000; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItems"),
              R"({"items":[{"id":1300,"amount":2}],"buyItems":[{"id":1300,"amount":8}]})");
    EXPECT_EQ(game.BookmarksCapacity, 30u);
    EXPECT_TRUE(refreshed.empty());
    Ask("connector.testHandler.gamePushes", R"({"count": 1, "routes": ["onRefreshResources"]})");
    ASSERT_TRUE(Step([&] { return !refreshed.empty(); }));
    EXPECT_EQ(refreshed, (std::vector<std::string>{"requirements"}));
    // Only owned items: no "buyItems".
    hub->BuyAndUseAmountItems({{4201, 3}}, {}, 1500, "XP", "lordXpItem");
    ASSERT_TRUE(Settled([&] { return Owned("4201") == 5; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItems"), R"({"items":[{"id":4201,"amount":3}]})");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ItemUsePomeloServer, ARefusalChangesNothingAndUnblocks) {
    Connect();
    // Not owned (the beginner teleport's count is 0 at login): refused, nothing follows.
    auto item = std::make_shared<TestItem>();
    item->Id = "1000";
    refreshed.clear();
    hub->UseItem(item, 1, nullptr, std::nullopt);
    ASSERT_TRUE(Step([&] { return LastBody("city.cityHandler.useItem") != "none"; }));
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(item->afterUses, 0);
    EXPECT_TRUE(toasts.empty());
    // More than the gold: the purchase and the use of several show the dialog; the bookmark
    // slots stay.
    game.BookmarksCapacity = 20;
    hub->BuyItem(game.Items->GetItem("3010"), 100);
    ASSERT_TRUE(Step([&] { return dialogs.size() == 1; }));
    hub->BuyAndUseAmountItems({}, {{1300, 1000}}, 1000, "Bookmark Slots", "bookmarkItem");
    ASSERT_TRUE(Step([&] { return dialogs.size() == 2; }));
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(dialogs[1], ScriptLocalization::ActionNotCompleted() + " / " +
                              ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(game.BookmarksCapacity, 20u);
    EXPECT_EQ(game.GoldAmount, 12850u);
    EXPECT_EQ(Owned("3010"), 3);
    EXPECT_TRUE(refreshed.empty());
}

// One of the request variants other features send: a teleport, a bought march recall, a preset.
engine::Routine SendVariant(int which, std::vector<int>& codes,
                            std::shared_ptr<ItemMarchRecall> recall,
                            std::shared_ptr<ItemEquipHeroPreset> preset) {
    RequestManager& requests = RequestManager::Instance();
    Response response;
    if (which == 0)
        co_await requests.UseItemTeleport(response, "1001", {1234, 567.5f}, false);
    else if (which == 1)
        co_await requests.UseItemMarchRecall(response, *recall, 77, true);
    else
        co_await requests.UseItemEquipHeroPreset(response, *preset, 2);
    codes.push_back(response.Code);
}

TEST_F(ItemUsePomeloServer, TheVariantsOfOtherFeatures) {
    Connect();
    auto recall = std::dynamic_pointer_cast<ItemMarchRecall>(game.Items->GetItem("1206"));
    auto preset = std::dynamic_pointer_cast<ItemEquipHeroPreset>(game.Items->GetItem("1201"));
    ASSERT_TRUE(recall && preset);
    const std::string bodies[] = {
        R"({"id":"1001","destination":{"x":"1234","y":"567.5"}})",
        R"({"id":"1206","marchId":77,"spendGold":true})",
        R"({"id":"1201","slot":2})",
    };
    std::vector<int> codes;
    for (int which = 0; which < 3; ++which) {
        hub->StartRoutine(SendVariant(which, codes, recall, preset));
        ASSERT_TRUE(Step([&] { return codes.size() == static_cast<std::size_t>(which) + 1; }));
        EXPECT_EQ(LastBody("city.cityHandler.useItem"), bodies[which]);
    }
    EXPECT_EQ(codes, (std::vector<int>{200, 200, 200}));
    ASSERT_TRUE(Step([&] { return Owned("1001") == 1 && Owned("1201") == 2; }));
    EXPECT_EQ(Owned("1206"), 2);  // bought and used
}

}  // namespace
}  // namespace zolt::test
