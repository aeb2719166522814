// Every window of the logged-in game scene, shown one after another as the executable builds it
// against the test server: no visible label is left without text and no visible button without a
// caption or a picture, but for the few places meant to stay empty until data arrives. The
// windows in `kCheckedWhereOpened` are walked by their folders' tests, opened as the player opens
// them.
#include "core/support/GameServerFixture.h"
#include "support/BlankWidgets.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

// Windows walked where the player opens them, with the context that fills their titles.
const std::set<std::string, std::less<>> kCheckedWhereOpened = {"ConstructBuildingList",
                                                                "BuildingRequirements",
                                                                "BuildingInformationOverlay",
                                                                "ResearchTrees",
                                                                "SpeedUpItems",
                                                                "ResourcesItemsQuantity",
                                                                "ShowItems",
                                                                "ResourcesItemsAmountSpecific",
                                                                "MoreWindows",
                                                                "HeroEquipment",
                                                                "UpgradeEquipmentOverlay",
                                                                "HeroSupplies",
                                                                "EquipSuppliesConfirmation",
                                                                "UpgradeSuppliesOverlay",
                                                                "StoreDetails",
                                                                "StoreSubscriptionDetails",
                                                                "QuestDetails",
                                                                "EventWindow",
                                                                "EventPrizes",
                                                                "LeaderboardDetails",
                                                                "Rally Window",
                                                                "SendResources",
                                                                "AllianceManagementWindows",
                                                                "ReportDetails",
                                                                "UserMenuOverlay",
                                                                "Conversation",
                                                                "Compose",
                                                                "MessageOverlay",
                                                                "FAQOverlay"};

// Places empty by design until their data comes: an alliance gift's reward is known once it is
// opened (and a gold prize names its amount in its title), and only a gift still to open counts
// down. The store's note under its list speaks only on the Subscription tab, and the redeem-code
// status stays transparent and silent until a code is checked.
bool MeantToBeEmpty(std::string_view place) {
    return (place.find("ActiveAllianceGift_") != std::string_view::npos &&
            (place.ends_with("/Reward") || place.ends_with("/Timer"))) ||
           place == "empty label Store/Note" || place == "empty label Coupon/Status/Label";
}

class BlankWindowsPomeloServer : public GameServerTest {};

TEST_F(BlankWindowsPomeloServer, EveryWindowShowsItsTextsAndCaptions) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    PushResources();
    ASSERT_FALSE(HasFatalFailure());
    engine::widgets::Panel* holder = hub->uiWindows->windowHolder.get();
    ASSERT_NE(holder, nullptr);
    std::vector<engine::widgets::Panel*> windows;
    for (std::size_t i = 0; i < holder->gameObject().childCount(); ++i)
        if (auto* panel = holder->gameObject().GetChild(i)->GetComponent<engine::widgets::Panel>())
            windows.push_back(panel);
    std::size_t checked = 0;
    for (engine::widgets::Panel* panel : windows) {
        const std::string& name = panel->gameObject().name();
        if (kCheckedWhereOpened.contains(name)) continue;
        ++checked;
        UIWindow::Show(panel, true);
        EXPECT_EQ(BlankPlacesOnceFilled(app->app(), panel->gameObject(), MeantToBeEmpty), "")
            << name;
        UIWindow::CloseAll();
        app->Step();
    }
    EXPECT_GE(checked, 20u) << windows.size() << " windows";
}

}  // namespace
}  // namespace zolt::test
