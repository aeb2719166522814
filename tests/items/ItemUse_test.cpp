// The hub's item operations without a server: the refusals that send nothing (a peace shield in
// the forest, a random teleport with marches out, a teleport to a chosen tile), the item windows'
// refresh armed for the next items pushes (once, twice for a chest, each window once), and a
// request that never reached the server (code 0), which changes nothing and reports a failure.
#include "core/support/PushFixture.h"
#include "items/ItemBookmark.h"
#include "items/ItemBoost.h"
#include "items/ItemChangeName.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemTeleport.h"
#include "items/ItemsHooks.h"
#include "items/support/ItemRow.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

constexpr std::string_view kNotSent = "Request to city.cityHandler.useItem not sent";

class ItemUseTest : public PushTest {
protected:
    ItemUseTest() {
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        ItemsHooks::RefreshSpeedUpItems = [this] { refreshed.push_back("speed-ups"); };
        ItemsHooks::UpdateResourcesItemsTab = [this] { refreshed.push_back("resources"); };
        ItemsHooks::ReloadItemsTab = [this] { refreshed.push_back("items"); };
        ItemsHooks::RefreshShowItems = [this] { refreshed.push_back("show-items"); };
        GiveUser(1).SetX(100);
    }
    ~ItemUseTest() override {
        ItemsHooks::Reset();
        hub->m_PlayerGatheringsInfo.clear();
        Game::Instance().BookmarksCapacity = 0;
        Game::Instance().Items->ItemDetails(nullptr);
    }

    template <typename Kind>
    static std::shared_ptr<Kind> Make(std::string_view record, std::string id = "1") {
        auto item = std::make_shared<Kind>(ParseJson(record));
        item->Id = std::move(id);
        return item;
    }
    // Runs the routines to their end.
    void Settle() {
        for (int i = 0; i < 5; ++i) Step();
    }
    void ItemsPush() {
        Push("onRefreshItems", R"({"items": {"1": 3}})");
        Drain();
    }

    std::vector<std::string> dialogs;
    std::vector<std::string> refreshed;
};

TEST_F(ItemUseTest, RefusalsBeforeSendingSendNothing) {
    // A peace shield while the castle stands in the forest around the wonder.
    const auto shield = Make<ItemBoost>(R"({"category": "peaceShield", "seconds": 3600})");
    Game::Instance().User->SetX(260);
    Game::Instance().User->SetY(515);
    hub->UseItem(shield, 1, nullptr, std::nullopt);
    Settle();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::NoShieldInForestPopupTitle());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::NoShieldInForestPopupText());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_EQ(log.Count(kNotSent), 0u);
    // Outside it the shield is sent.
    Game::Instance().User->SetX(100);
    hub->UseItem(shield, 1, nullptr, std::nullopt);
    Settle();
    EXPECT_EQ(log.Count(kNotSent), 1u);

    // A random teleport with one gathering out.
    const auto random = Make<ItemTeleport>(R"({"category": "teleport", "type": "random"})");
    hub->m_PlayerGatheringsInfo.push_back(std::make_shared<PlayerGatheringCacheResource>(
        ParseJson(R"({"id": 5, "x": 10, "y": 10})")));
    hub->UseItem(random, 1, nullptr, std::nullopt);
    Settle();
    EXPECT_EQ(dialogs,
              (std::vector<std::string>{ScriptLocalization::Teleport() + " / " +
                                        ScriptLocalization::ActiveMarchesTeleportPopUp()}));
    EXPECT_EQ(log.Count(kNotSent), 1u);
    EXPECT_FALSE(GameManager::isUIBlocked);
    hub->m_PlayerGatheringsInfo.clear();
    hub->UseItem(random, 1, nullptr, std::nullopt);
    Settle();
    EXPECT_EQ(log.Count(kNotSent), 2u);

    // A teleport to a chosen tile is the tile teleport's: no plain use besides.
    for (const char* type : {"beginner", "advanced"}) {
        hub->UseItem(
            Make<ItemTeleport>(fmt::format(R"({{"category": "teleport", "type": "{}"}})", type)), 1,
            nullptr, std::nullopt);
        Settle();
    }
    // One request each, the tile teleport's own (unsent here, so refused).
    EXPECT_EQ(log.Count("Teleport to (0, 0) refused"), 2u);
    EXPECT_EQ(log.Count(kNotSent), 4u);
}

TEST_F(ItemUseTest, ARequestThatNeverReachedTheServerIsAFailure) {
    // A use: no follow-up, no toast; a rename reports its failure.
    auto item = std::make_shared<TestItem>();
    item->Id = "9";
    hub->UseItem(item, 5, nullptr, std::nullopt);
    Settle();
    EXPECT_EQ(item->afterUses, 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(GameManager::isUIBlocked);

    std::vector<bool> renamed;
    const auto onRename = Delegate<bool>::From([&](bool done) { renamed.push_back(done); });
    GameManager::UpdateUserName.Add(onRename);
    hub->BuyAndUseItem(Make<ItemChangeName>(R"({"category": "changeName"})"), 1, nullptr,
                       std::string("Newname"));
    Settle();
    GameManager::UpdateUserName.Remove(onRename);
    EXPECT_EQ(renamed, (std::vector<bool>{false}));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");

    // A purchase and a use of several: the dialog, and the bookmark slots stay.
    const std::string notCompleted = ScriptLocalization::ActionNotCompleted() + " / " +
                                     ScriptLocalization::PleaseTryAgainLater();
    hub->BuyItem(item, 3);
    Settle();
    EXPECT_EQ(dialogs, (std::vector<std::string>{notCompleted}));
    Game::Instance().BookmarksCapacity = 20;
    hub->BuyAndUseAmountItems({{1300, 2}}, {}, 10, "Bookmark Slots", "bookmarkItem");
    Settle();
    EXPECT_EQ(dialogs, (std::vector<std::string>{notCompleted, notCompleted}));
    EXPECT_EQ(Game::Instance().BookmarksCapacity, 20u);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(ItemUseTest, TheItemWindowsRefreshOnTheNextItemsPushes) {
    struct Case {
        std::string name;
        std::shared_ptr<Item> item;
        bool resourcesWindow;
        std::vector<std::string> perPush;  // what each of the next pushes refreshes, comma-joined
    };
    auto plain = std::make_shared<TestItem>();
    plain->Id = "1";
    const Case cases[] = {
        {"a plain item, on the next push only", plain, false, {"items,show-items", "", ""}},
        {"a chest, on the next two",
         std::make_shared<ItemResourcePack>(ParseJson(R"({"type": "resourcesPack"})"), nullptr),
         false,
         {"items,show-items", "items,show-items", ""}},
        {"a speed-up, the speed-up window",
         Make<ItemSpeedUp>(R"({"category": "speedUp", "seconds": 60})"),
         false,
         {"speed-ups", ""}},
        {"with the resource items window open", plain, true, {"resources", ""}},
    };
    engine::GameObject& resources = UIHooks::Hub()->uiWindows->resourcesItems
                                        ? UIHooks::Hub()->uiWindows->resourcesItems->gameObject()
                                        : engine::GameObject::Create("Resources Items");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!UIHooks::Hub()->uiWindows->resourcesItems)
            UIHooks::Hub()->uiWindows->resourcesItems =
                resources.AddComponent<engine::widgets::Panel>();
        resources.SetActive(c.resourcesWindow);
        hub->UseItem(c.item, 1, nullptr, std::nullopt);
        Settle();
        std::vector<std::string> perPush;
        for (std::size_t i = 0; i < c.perPush.size(); ++i) {
            refreshed.clear();
            ItemsPush();
            perPush.push_back(fmt::format("{}", fmt::join(refreshed, ",")));
        }
        EXPECT_EQ(perPush, c.perPush);
    }
    resources.SetActive(false);

    // Two purchases before their pushes: each window refreshes once on a push.
    hub->BuyItem(plain, 1);
    hub->BuyItem(plain, 1);
    Settle();
    refreshed.clear();
    ItemsPush();
    EXPECT_EQ(refreshed, (std::vector<std::string>{"items"}));

    // A window that is not there adds no refresh.
    ItemsHooks::Reset();
    hub->UseItem(plain, 1, nullptr, std::nullopt);
    Settle();
    EXPECT_FALSE(GameManager::UpdatePlayerItemsViews.HasSubscribers());
}

}  // namespace
}  // namespace zolt::test
