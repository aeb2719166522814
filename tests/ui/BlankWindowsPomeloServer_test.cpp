// Every window of the logged-in game scene, shown one after another as the executable builds it
// against the test server: no visible label is left without text and no visible button without a
// caption or a picture, but for the few places meant to stay empty until data arrives. The
// windows still listed in `kNotYetClean` are left out until their texts are filled.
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

// Windows whose blank places are still to be filled (or opened with the context the player's
// action gives them).
const std::set<std::string, std::less<>> kNotYetClean = {"Store",
                                                         "DailyRewards",
                                                         "StoreDetails",
                                                         "StoreSubscriptionDetails",
                                                         "Rally Window",
                                                         "SendResources",
                                                         "EmpireQuests",
                                                         "QuestDetails",
                                                         "RecommendedQuests",
                                                         "EventWindow",
                                                         "EventPrizes",
                                                         "EventHowItWorks",
                                                         "EventAllianceMembers",
                                                         "Coupon",
                                                         "AllianceStore",
                                                         "JoinAlliance",
                                                         "AllianceManagementWindows",
                                                         "LeaderboardDetails",
                                                         "ReportDetails",
                                                         "UserMenuOverlay",
                                                         "Conversation",
                                                         "Compose",
                                                         "MessageOverlay",
                                                         "KnightsSelection",
                                                         "Hero",
                                                         "HeroEquipment",
                                                         "UpgradeEquipmentOverlay",
                                                         "HeroPresets",
                                                         "HeroCategorySupplies",
                                                         "HeroSupplies",
                                                         "EquipSuppliesConfirmation",
                                                         "UpgradeSuppliesOverlay",
                                                         "ReferAFriend",
                                                         "UserProfile",
                                                         "FAQOverlay"};

// Windows walked where the player opens them, with the context that fills their titles
const std::set<std::string, std::less<>> kCheckedWhereOpened = {"ConstructBuildingList",
                                                                "BuildingRequirements",
                                                                "BuildingInformationOverlay",
                                                                "ResearchTrees",
                                                                "SpeedUpItems",
                                                                "ResourcesItemsQuantity",
                                                                "ShowItems",
                                                                "ResourcesItemsAmountSpecific",
                                                                "MoreWindows"};

// Places empty by design until their data comes: an alliance gift's reward is known once it is
// opened (and a gold prize names its amount in its title), and only a gift still to open counts
// down.
bool MeantToBeEmpty(std::string_view place) {
    return place.find("ActiveAllianceGift_") != std::string_view::npos &&
           (place.ends_with("/Reward") || place.ends_with("/Timer"));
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
        if (kNotYetClean.contains(name) || kCheckedWhereOpened.contains(name)) continue;
        ++checked;
        UIWindow::Show(panel, true);
        // What a window fills on its first countdown tick or from the server's reply comes
        // within a few seconds.
        std::vector<std::string> blank;
        StepUntil(
            app->app(),
            [&] {
                blank = BlankWidgets(panel->gameObject());
                std::erase_if(blank, MeantToBeEmpty);
                return blank.empty();
            },
            3);
        std::string lines;
        for (const std::string& place : blank) lines += "\n  " + place;
        EXPECT_TRUE(blank.empty()) << name << ":" << lines;
        UIWindow::CloseAll();
        app->Step();
    }
    EXPECT_GE(checked, 20u) << windows.size() << " windows";
}

}  // namespace
}  // namespace zolt::test
