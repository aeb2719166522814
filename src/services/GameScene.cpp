#include "services/GameScene.h"

#include "account/ConnectivityScene.h"
#include "account/UIGooglePlayModal.h"
#include "alliance/AllianceScene.h"
#include "city/CityHooks.h"
#include "city/CityScene.h"
#include "city/UIBuildingRequirements.h"
#include "comms/CommsScene.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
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
#include "quests/EventsScene.h"
#include "quests/LeaderboardsScene.h"
#include "quests/QuestHooks.h"
#include "quests/QuestSlots.h"
#include "quests/QuestsScene.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestHelper.h"
#include "services/MoreScene.h"
#include "services/QuickActionsHandler.h"
#include "services/UIMoreMenu.h"
#include "services/UIOnboardingHolder.h"
#include "services/VideoAdHandler.h"
#include "store/BlackMarketScene.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"

namespace zolt {

using engine::GameObject;

namespace {

// The five quest guides, hidden until a quest's guide points one at a tile.
void BuildQuestGuides(UIOnboardingHolder& holder) {
    using Type = UIQuestGuide::GuideType;
    engine::Ref<UIOnboardingHolder> held(&holder);
    const auto guide = [&holder, held](const char* name, Type type) {
        GameObject& object = GameObject::Create(name, &holder.gameObject());
        object.SetActive(false);
        auto* made = object.AddComponent<UIQuestGuide>();
        made->guideType = type;
        // The close area: a tap anywhere outside the guide's pointer.
        GameObject& area = GameObject::Create("Close Area", &object);
        WidgetOn<engine::widgets::Widget>(area, 1280, 720, 1);
        area.AddComponent<engine::widgets::BoxCollider>();
        area.AddComponent<engine::widgets::Button>()->onClick.Add([held] {
            if (held) held->CloseCurrentGuide();
        });
        return made;
    };
    holder.buildQuestGuide = guide("Build Quest Guide", Type::Build);
    holder.upgradeQuestGuide = guide("Upgrade Quest Guide", Type::Upgrade);
    holder.speedUpQuestGuide = guide("Speed Up Quest Guide", Type::SpeedUp);
    holder.trainQuestGuide = guide("Train Quest Guide", Type::Train);
    holder.researchQuestGuide = guide("Research Quest Guide", Type::Research);
    CityHooks::SetQuestGuide = [held](std::int32_t type, GameObject& tile, std::int32_t building) {
        if (held) held->SetQuestGuide(type, tile, building);
    };
    QuestHooks::SetTrainQuestGuide = [held](std::int32_t type, GameObject& tile,
                                            const std::string& troop, std::int32_t tier) {
        if (held) held->SetQuestGuide(type, tile, troop, tier);
    };
    QuestHooks::SetResearchQuestGuide = [held](std::int32_t type, GameObject& tile,
                                               ResearchTypes::Type research) {
        if (held) held->SetQuestGuide(type, tile, research);
    };
}

void BuildOnboarding(GameManager& hub) {
    GameObject* root = hub.uiComponents ? hub.uiComponents->uiRoot.get() : nullptr;
    if (!root || !hub.uiScripts) return;
    GameObject& holderObject = GameObject::Create("Onboarding", root);
    GameObject& tutorial = GameObject::Create("Main Onboarding", &holderObject);
    tutorial.SetActive(false);
    auto* holder = holderObject.AddComponent<UIOnboardingHolder>();
    holder->mainOnboarding = &tutorial;
    hub.uiScripts->uiOnboardingHolder = holder;
    engine::Ref<UIOnboardingHolder> held(holder);
    HubHooks::SelectMainOnboarding = [held] {
        if (held) held->SetCurrentOnboarding();
    };
    HubHooks::HideOnboardingAndGuides = [held] {
        if (held) held->HideCurrent();
    };
    BuildQuestGuides(*holder);
}

// The home-screen shortcuts' receiver, on the hub's object; the hub hands it the end of every
// loading of the game.
void BuildQuickActions(GameManager& hub) {
    GameObject& object = GameObject::Create("QuickActionsHandler", &hub.gameObject());
    object.AddComponent<QuickActionsHandler>();
    HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::Shortcut) = [] {
        if (QuickActionsHandler* handler = QuickActionsHandler::Instance) handler->HandleShortcut();
    };
}

}  // namespace

GameManager* GameScene::Build() {
    GameManager* hub = MainScene::Build();
    if (!hub) return nullptr;
    CityScene::Build(*hub);
    if (hub->uiComponents && hub->uiComponents->uiRoot)
        UIQuestHelper::Install(*hub,
                               GameObject::Create("Quest Helper", hub->uiComponents->uiRoot.get()));
    BuildOnboarding(*hub);
    MapScene::Build(*hub);
    MapSearchScene::Build(*hub);
    ItemsScene::Build(*hub);
    BlackMarketScene::Build(*hub);
    MapSlots::Install();
    MarchesScene::Build(*hub);
    MarchesScene::InstallSlots();
    QuestSlots::Install();
    QuestsScene::Build(*hub);
    DailyRewardsScene::Build(*hub);
    EventsScene::Build(*hub);
    EventHistoryScene::Build(*hub);
    EventPrizesScene::Build(*hub);
    AllianceScene::Build(*hub);
    LeaderboardsScene::Build(*hub);
    CommsScene::Build(*hub);
    HeroesScene::Build(*hub);
    HeroesScene::InstallSlots();
    UIGooglePlayModal::Build(*hub);
    ConnectivityScene::Build(*hub);
    MoreScene::Build(*hub);
    ModelHooks::GetBuildingTileId = &UIMoreMenu::GetBuildingTileId;
    ItemsHooks::ForceRefreshBuildingRequirements = [] {
        GameManager* running = GameManager::Instance();
        if (UIBuildingRequirements* requirements =
                running && running->uiScripts ? running->uiScripts->uiBuildingRequirements.get()
                                              : nullptr)
            requirements->ForceRefresh();
    };
    BuildQuickActions(*hub);
    HubHooks::InitRewardedVideo = &VideoAdHandler::Init;
    QuestHooks::ShowDailyRewardVideoAd = &VideoAdHandler::ShowDailyRewardVideoAd;
    return hub;
}

}  // namespace zolt
