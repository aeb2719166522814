// The resource amount chooser against the real Pomelo test server (tests/server): opened from the
// building requirements for more wood than the canned player owns in wood items, it proposes owned
// items and store ones within the gold, and its button sends the whole proposal in one request;
// the pushed counts, gold and the wood the items gave land in the model. The single-kind chooser
// never proposes an owned item the player has none of left.
#include "city/UIBuildingRequirements.h"
#include "core/Resource.h"
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "items/Item.h"
#include "items/UIMoreItemsSlider.h"
#include "items/UIResourcesItemsAmount.h"
#include "items/UIResourcesItemsAmountSpecific.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;

class AmountChooserPomeloServer : public GameServerTest {};

std::string Entries(const ItemsSearch::Arrangement& arrangement) {
    std::string out;
    for (const auto& step : arrangement.Steps)
        out += fmt::format("{}{{\"id\":{},\"amount\":{}}}", out.empty() ? "" : ",", step.ItemId,
                           step.AmountUsed);
    return out;
}

TEST_F(AmountChooserPomeloServer, ARequirementsRowsChooserUsesAndBuysItsProposalInOneRequest) {
    Connect();
    UIModal::HideAll();
    UIWindow::CloseAll();
    UIWindow::Add(UIHooks::Hub()->uiWindows->cityView.get());  // the city the root window again
    UIHooks::Hub()->uiWindows->cityView->gameObject().SetActive(true);
    GameObject& topBar = *MainScene::TopBar();
    topBar.SetActive(true);  // takes the resources pushes into the model
    app->Step(2);
    ASSERT_TRUE(topBar.activeInHierarchy());
    const std::uint32_t goldBefore = game.GoldAmount;
    std::map<std::int32_t, std::int32_t> ownedBefore;
    for (const char* id : {"2200", "2201", "2202", "2203", "2204", "2206"})
        ownedBefore[std::stoi(id)] = game.Items->GetItemsNoOwned(id);

    // The canned player's wood items give 2,453,000: the rest comes from the store.
    UIHooks::Hub()->uiScripts->uiBuildingRequirements->ShowResourcesWindowForNotEnoughResources(
        2, 2500000);
    app->RunFor(1.5);
    UIResourcesItemsAmount& chooser = *UIHooks::Hub()->uiScripts->uiResourcesAmount;
    ASSERT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->resourcesItemsQuantity.get());
    ASSERT_FALSE(chooser.myArrangement.Steps.empty());
    ASSERT_FALSE(chooser.storeArrangement.Steps.empty());
    const auto mine = chooser.myArrangement;
    const auto bought = chooser.storeArrangement;
    const std::uint32_t covered = chooser.CoveredQuantity();
    ASSERT_LE(bought.TotalPrice, goldBefore);

    chooser.moreItemsSlider->OnButtonClick();
    app->Step(2);
    auto& dialog = *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    if (dialog.gameObject().activeInHierarchy()) dialog.okButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] {
        const auto wood = game.getResource(2);
        return !GameManager::isUIBlocked && wood && wood->Amount() == covered;
    })) << LastBody("city.cityHandler.useItems") << " covered " << covered << " wood "
        << (game.getResource(2) ? game.getResource(2)->Amount() : 0) << " gold " << game.GoldAmount
        << " price " << bought.TotalPrice;
    EXPECT_EQ(LastBody("city.cityHandler.useItems"),
              fmt::format(R"({{"items":[{}],"buyItems":[{}]}})", Entries(mine), Entries(bought)));
    EXPECT_NE(UIWindow::current(), UIHooks::Hub()->uiWindows->resourcesItemsQuantity.get());
    EXPECT_EQ(game.GoldAmount, goldBefore - bought.TotalPrice);
    for (const auto& [id, before] : ownedBefore) {
        std::int32_t used = 0;
        for (const auto& step : mine.Steps)
            if (step.ItemId == id) used = static_cast<std::int32_t>(step.AmountUsed);
        EXPECT_EQ(game.Items->GetItemsNoOwned(std::to_string(id)), before - used) << id;
    }
}

TEST_F(AmountChooserPomeloServer, TheLordXpChooserProposesOnlyOwnedItemsAndBuysTheRest) {
    Connect();
    UIModal::HideAll();
    // The login lists "4203" at count 0, as a used-up item: the single-kind list keeps it.
    ASSERT_EQ(game.Items->GetItemsNoOwned("4203"), 0);
    const auto listed = game.Items->GetMyItems("lordXp");
    ASSERT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [](const auto& item) { return item && item->Id == "4203"; }));
    ASSERT_EQ(game.Items->GetItemsNoOwned("4201"), 8);
    ASSERT_EQ(game.Items->GetItemsNoOwned("4202"), 3);

    UIResourcesItemsAmountSpecific& chooser = *UIHooks::Hub()->uiScripts->uiResourcesItemsAmountSpecific;
    chooser.ShowItemsAmountLordXp();
    app->RunFor(1.5);
    // 9,000 experience wanted: the owned items give 7,000, the store the rest.
    chooser.ComputeList(9000);
    for (const auto& step : chooser.myArrangement.Steps) EXPECT_NE(step.ItemId, 4203);
    EXPECT_EQ(chooser.myArrangement.TotalQuantity, 7000u);
    ASSERT_FALSE(chooser.storeArrangement.Steps.empty());
    EXPECT_GE(chooser.CoveredQuantity(), 9000u);
    const std::string body = fmt::format(R"({{"items":[{}],"buyItems":[{}]}})",
                                         Entries(chooser.myArrangement),
                                         Entries(chooser.storeArrangement));

    chooser.moreItemsSlider->OnButtonClick();
    app->Step(2);
    auto& dialog = *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    if (dialog.gameObject().activeInHierarchy()) dialog.okButton->onClick.Invoke();
    ASSERT_TRUE(Step([&] {
        return !GameManager::isUIBlocked && game.Items->GetItemsNoOwned("4201") == 0;
    })) << LastBody("city.cityHandler.useItems");
    EXPECT_EQ(LastBody("city.cityHandler.useItems"), body);
    EXPECT_EQ(game.Items->GetItemsNoOwned("4202"), 0);
}

}  // namespace
}  // namespace zolt::test
