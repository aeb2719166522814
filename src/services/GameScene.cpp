/*
 * Assembles the whole game in one call: `MainScene::Build` yields the hub, the scene builders then
 * attach their parts to that same hub, and function slots are filled so that earlier layers can
 * call into later ones without naming them. The slots are shared by the program rather than held
 * by the hub. The callbacks written here capture nothing and look up their target when they run.
 * The hub must exist before anything else, since the builders take it by reference.
 */
#include "services/GameScene.h"

#include "account/AccountScene.h"
#include "account/ConnectivityScene.h"
#include "account/PlayerSideScene.h"
#include "account/ProfileScene.h"
#include "account/UIGooglePlayModal.h"
#include "alliance/AllianceScene.h"
#include "city/CityScene.h"
#include "city/UIBuildingRequirements.h"
#include "comms/CommsScene.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/sdk/UrlLauncher.h"
#include "heroes/HeroesScene.h"
#include "items/ItemsHooks.h"
#include "items/ItemsScene.h"
#include "map/MapScene.h"
#include "map/MapSearchScene.h"
#include "map/MapSlots.h"
#include "marches/MarchesScene.h"
#include "quests/DailyRewardsScene.h"
#include "quests/EventHistoryScene.h"
#include "quests/EventPrizesScene.h"
#include "quests/EventWindowScene.h"
#include "quests/EventsScene.h"
#include "quests/LeaderboardsScene.h"
#include "quests/QuestHooks.h"
#include "quests/QuestSlots.h"
#include "quests/QuestsScene.h"
#include "quests/SecretGiftScene.h"
#include "quests/UIQuestHelper.h"
#include "services/MetricsManager.h"
#include "services/MetricsManagerHandler.h"
#include "services/MoreScene.h"
#include "services/QuickActionsHandler.h"
#include "services/UIMoreMenu.h"
#include "services/OnboardingScene.h"
#include "services/VideoAdHandler.h"
#include "store/BlackMarketScene.h"
#include "store/CouponScene.h"
#include "store/StoreScene.h"
#include "store/VipScene.h"
#include "ui/MainScene.h"
#include "services/MoreMenuHooks.h"
#include "services/ServiceSettings.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"

#include <string>
#include <string_view>

namespace zolt {

using engine::GameObject;

namespace {

// The home-screen shortcuts' receiver, on the hub's object; the hub hands it the end of every
// loading of the game.
void BuildQuickActions(GameManager& hub) {
    // The receiver is created under the hub's own object, which ties its place in the scene to the
    // hub.
    GameObject& object = GameObject::Create("QuickActionsHandler", &hub.gameObject());
    object.AddComponent<QuickActionsHandler>();
    // The slot is picked by the button the login ended with, so this callback serves the
    // `Shortcut` entry and leaves the others alone.
    HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::Shortcut) = [] {
        // The handler is read when the slot is called, not captured, so a call made while there is
        // no handler does nothing.
        if (QuickActionsHandler* handler = QuickActionsHandler::Instance) handler->HandleShortcut();
    };
}

}  // namespace

// Returns null when the main scene gives no hub; in that case none of the parts and slots below
// are set up, so a caller has to check the result.
GameManager* GameScene::Build() {
    GameManager* hub = MainScene::Build();
    if (!hub) return nullptr;
    CityScene::Build(*hub);
    // The quest helper needs the interface's root as its parent. Without the components or the
    // root it is left out and the rest of the scene is still built.
    if (hub->uiComponents && hub->uiComponents->uiRoot)
        UIQuestHelper::Install(*hub,
                               GameObject::Create("Quest Helper", hub->uiComponents->uiRoot.get()));
    OnboardingScene::Build(*hub);
    PlayerSideScene::Build(*hub);
    MapScene::Build(*hub);
    MapSearchScene::Build(*hub);
    ItemsScene::Build(*hub);
    BlackMarketScene::Build(*hub);
    StoreScene::Build(*hub);
    VipScene::Build(*hub);
    MapSlots::Install();
    MarchesScene::Build(*hub);
    MarchesScene::InstallSlots();
    QuestSlots::Install();
    QuestsScene::Build(*hub);
    DailyRewardsScene::Build(*hub);
    SecretGiftScene::Build(*hub);
    EventsScene::Build(*hub);
    EventHistoryScene::Build(*hub);
    EventPrizesScene::Build(*hub);
    EventWindowScene::Build(*hub);
    CouponScene::Build(*hub);
    AllianceScene::Build(*hub);
    LeaderboardsScene::Build(*hub);
    CommsScene::Build(*hub);
    HeroesScene::Build(*hub);
    HeroesScene::InstallSlots();
    UIGooglePlayModal::Build(*hub);
    ConnectivityScene::Build(*hub);
    AccountScene::Build(*hub);
    // Both service addresses are taken from the settings at build time, so the settings have to be
    // in place before the scene is built.
    ProfileScene::Build(*hub, {ServiceSettings::Instance().AvatarServiceUrl,
                               ServiceSettings::Instance().GeolocationUrl});
    MoreMenuHooks::MyAccountWindow = &ProfileScene::MyAccountWindow;
    MoreScene::Build(*hub);
    ModelHooks::GetBuildingTileId = &UIMoreMenu::GetBuildingTileId;
    ModelHooks::LogActionCityView = &MetricsManagerHandler::Log_ActionCityView;
    // Screen views and links of the earlier layers reach the analytics front and the platform.
    UIHooks::SetScreenLogger(
        [](std::string_view screen) { MetricsManager::LogScreen(std::string(screen)); });
    // The link arrives as a view and is copied into a string of its own for the launcher; the
    // screen logger above does the same.
    UtilsHooks::SetUrlOpener(
        [](std::string_view link) { engine::sdk::UrlLauncher::Open(std::string(link)); });
    // Each link from the running hub to the requirements window may be null, and then the refresh
    // is skipped. Asking for the hub at call time keeps the slot from holding on to the hub of
    // this build.
    ItemsHooks::ForceRefreshBuildingRequirements = [] {
        GameManager* running = GameManager::Instance();
        if (UIBuildingRequirements* requirements =
                running && running->uiScripts ? running->uiScripts->uiBuildingRequirements.get()
                                              : nullptr)
            requirements->ForceRefresh();
    };
    BuildQuickActions(*hub);
    QuestHooks::ShowDailyRewardVideoAd = &VideoAdHandler::ShowDailyRewardVideoAd;
    return hub;
}

}  // namespace zolt
