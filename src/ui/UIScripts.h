// `UIScripts`: the hub's holder of the 79 window and widget scripts that the hub and the features
// drive directly, set where the game scene is built. A plain record of weak references (null once
// the component is destroyed, or while the subsystem that makes it is not part of the game); the
// types are only declared here, so this holder includes nothing of the subsystems that define
// them. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/CenterOnChild.h"

namespace zolt {

class MapHomeIndicator;
class PinchZoom;
class QuestDisplay;
class UIAllianceGifts;
class UIAllianceGiftsNotify;
class UIBarracksWindow;
class UIBlackMarket;
class UIBlackMarketBuilding;
class UIBoostsButton;
class UIBuildingDetails;
class UIBuildingInformationOverlay;
class UIBuildingRequirements;
class UIResearchTrees;
class UIBuyUseItemOverlay;
class UIChat;
class UIChatPreview;
class UICityView;
class UICollectGold;
class UICollectGoldButton;
class UICompose;
class UIConnectivityMenuButton;
class UIConstructBuilding;
class UIConversation;
class UIDailyRewardsModal;
class UIDailyTasksThreshold;
class UIEmpireQuests;
class UIEquipSuppliesConfirmationWindow;
class UIEventPackButton;
class UIFacebookInviteFriends;
class UIGameEventLeaderboardPrizes;
class UIGameEventMainScreenButton;
class UIGameEventWindow;
class UIGoldMineWindow;
class UIHallOfWarWindow;
class UIHealTroopsTypeMenu;
class UIHelpRequestsView;
class UIHeroCategorySuppliesWindow;
class UIHeroEquipmentWindow;
class UIHeroItems;
class UIHeroPresetItem;
class UIHeroPresetsWindow;
class UIHeroSkillTree;
class UIHeroSuppliesWindow;
class UIHospital;
class UIInbox;
class UIItems;
class UIKingdomViewTopMenu;
class UIMail;
class UIManageAllianceInvitesWindow;
class UIManageAllianceWindow;
class UIMembersView;
class UIMoreMenu;
class UIMoreWindows;
class UIOnboardingHolder;
class UIOptions;
class UIPromoDisplay;
class UIQuestDetails;
class UIQuestHelper;
class UIQueue;
class UIRally;
class UIMarchPresetsList;
class UIRallyMembersInformationOverlay;
class UIRecommendedQuest;
class UIRecommendedQuests;
class UIResourcesItemsAmount;
class UIResourcesItemsAmountSpecific;
class UISecretGift;
class UISelectMarchTroops;
class UISelectPlayerSide;
class UISelectUserAvatar;
class UISendResources;
class UIShowItems;
class UIStore;
class UISubscriptionIndicator;
class UITrainTroopsMenu;
class UIUpgradeEquipmentOverlay;
class UIUpgradeSuppliesOverlay;
class UIUserMenu;
class UIUserProfile;
class UIVipScreenIndicator;

class UIScripts {
public:
    engine::Ref<UIQueue> uiQueue;                      // city queue of timer bars
    engine::Ref<UIBuildingDetails> uiBuildingDetails;  // building details window
    engine::Ref<UIBuildingRequirements> uiBuildingRequirements;  // requirements window
    engine::Ref<UIResearchTrees> uiResearchTrees;                // research trees window
    engine::Ref<UIConstructBuilding> uiConstructBuilding;        // construct-building window
    engine::Ref<UICityView> uiCityView;                          // city view
    engine::Ref<UIEmpireQuests> uiEmpireQuests;                  // quests overview
    engine::Ref<UIGameEventWindow> uiGameEvent;                  // game events window
    engine::Ref<UIRecommendedQuests> uiRecommendedQuests;        // recommended quests window
    engine::Ref<UIQuestDetails> uiQuestDetails;                  // quest details
    engine::Ref<UITrainTroopsMenu> uiTrainTroopsMenu;            // training menu
    engine::Ref<UIHealTroopsTypeMenu> uiHealTroopsTypeMenu;      // healing menu
    engine::Ref<UIHospital> uiHospital;                          // hospital window
    engine::Ref<QuestDisplay> uiRecommendedQuest;  // row of the recommended city quest
    engine::Ref<UIRecommendedQuest>
        uiRecommendedQuestAdviser;             // main-screen adviser of the recommended city quest
    engine::Ref<UICompose> uiCompose;          // mail composer
    engine::Ref<UIMail> uiMail;                // mail window
    engine::Ref<UIItems> uiItems;              // items window
    engine::Ref<UISecretGift> uiSecretGift;    // secret gift
    engine::Ref<UIChat> uiChat;                // chat window
    engine::Ref<UIChatPreview> uiChatPreview;  // chat preview on the main screen
    engine::Ref<UIMembersView> uiMembersView;  // alliance members
    engine::Ref<UIOnboardingHolder>
        uiOnboardingHolder;                    // onboarding tutorials and quest guides
    engine::Ref<UIBarracksWindow> uiBarracks;  // barracks window
    engine::Ref<UIKingdomViewTopMenu> uiKingdomViewTopMenu;  // top menu of the map view
    engine::Ref<UISelectUserAvatar> uiSelectUserAvatar;      // avatar choice
    engine::Ref<engine::widgets::CenterOnChild>
        uiCenterChildCityView;                       // centres the city scroll view on a tile
    engine::Ref<UIQuestHelper> uiQuestHelper;        // quest guide
    engine::Ref<UIMoreWindows> uiMoreWindows;        // container of the more menu's sub-windows
    engine::Ref<UIMoreMenu> uiMoreMenu;              // more menu
    engine::Ref<UIUserMenu> uiUserMenu;              // actions on another player
    engine::Ref<UISendResources> uiSendResources;    // sending resources
    engine::Ref<UIInbox> uiInbox;                    // inbox
    engine::Ref<UIGoldMineWindow> uiGoldMineWindow;  // gold mine window
    engine::Ref<UICollectGold> uiCollectGold;        // gold gifts from friends
    engine::Ref<UICollectGoldButton> uiCollectGoldButton;  // button of the gold gifts
    engine::Ref<UIStore> store;                            // gold store
    engine::Ref<UIBoostsButton> boostsButton;    // button that cycles through the active boosts
    engine::Ref<UIOptions> uiOptions;            // options window
    engine::Ref<UIConversation> uiConversation;  // one mail conversation
    engine::Ref<PinchZoom> cityViewPinchZoom;    // pinch zoom of the city view
    engine::Ref<UIGameEventLeaderboardPrizes>
        uiGameEventLeaderboardPrizes;  // leaderboard prizes of an event
    engine::Ref<MapHomeIndicator>
        uiMapHomeIndicator;  // arrow and distance towards the player's castle on the 2D map
    engine::Ref<UIShowItems> uiShowItems;  // list of items
    engine::Ref<UIBuildingInformationOverlay>
        buildingInformationOverlay;                        // building information overlay
    engine::Ref<UISelectMarchTroops> uiSelectMarchTroops;  // troop selection of a march
    engine::Ref<UIHallOfWarWindow> uiHallOfWarWindow;      // hall of war window
    engine::Ref<UIMarchPresetsList> uiMarchPresetsList;    // march presets list
    engine::Ref<UIRally> uiRally;                          // rally window
    engine::Ref<UIRallyMembersInformationOverlay>
        rallyMembersInformationOverlay;                            // rally members overlay
    engine::Ref<UIFacebookInviteFriends> uiFacebookInviteFriends;  // invitation of social friends
    engine::Ref<UIDailyRewardsModal> uiDailyRewardsModal;          // daily login rewards
    engine::Ref<UIAllianceGifts> uiAllianceGifts;                  // alliance gifts
    engine::Ref<UIAllianceGiftsNotify>
        uiAllianceGiftsNotify;  // badge with the number of unopened alliance gifts
    engine::Ref<UIVipScreenIndicator> uiVipIndicator;          // VIP level badge of the main screen
    engine::Ref<UIHelpRequestsView> uiHelpRequestView;         // alliance help requests
    engine::Ref<UIHeroEquipmentWindow> uiHeroEquipmentWindow;  // hero equipment
    engine::Ref<UIHeroSuppliesWindow> uiHeroSuppliesWindow;    // hero supplies
    engine::Ref<UIHeroCategorySuppliesWindow>
        uiHeroCategorySuppliesWindow;                                  // supplies of one category
    engine::Ref<UIUpgradeEquipmentOverlay> uiUpgradeEquipmentOverlay;  // equipment upgrade overlay
    engine::Ref<UIResourcesItemsAmount> uiResourcesAmount;  // resource items for a missing quantity
    engine::Ref<UIBuyUseItemOverlay> uiBuyUserItemOverlay;  // buy-and-use overlay of an item
    engine::Ref<UISubscriptionIndicator>
        uiSubscriptionIndicator;           // subscription chest indicator of the city view
    engine::Ref<UIHeroItems> uiHeroItems;  // hero items
    engine::Ref<UIHeroPresetItem> uiHeroPresetItem;  // one hero preset
    engine::Ref<UIPromoDisplay> uiPromoDisplay;      // full-screen promotional pack
    engine::Ref<UIConnectivityMenuButton>
        uiConnectivityButton;  // button offering to link a social or game-services account
    engine::Ref<UIResourcesItemsAmountSpecific>
        uiResourcesItemsAmountSpecific;  // item chooser for one item kind (VIP points or time, hero
                                         // experience, bookmark slots, side change, stamina)
    engine::Ref<UISelectPlayerSide> uiSelectPlayerSide;            // player side choice
    engine::Ref<UIBlackMarket> uiBlackMarket;                      // black market
    engine::Ref<UIBlackMarketBuilding> uiBlackMarketBuilding;      // black market building
    engine::Ref<UIManageAllianceInvitesWindow> uiAllianceInvites;  // alliance invitations
    engine::Ref<UIManageAllianceWindow> uiManageAllianceWindow;    // alliance management
    engine::Ref<UIEquipSuppliesConfirmationWindow>
        uiEquipSuppliesConfirmation;  // confirmation of equipping supplies
    engine::Ref<UIUpgradeSuppliesOverlay> uiUpgradeSuppliesOverlay;  // supplies upgrade overlay
    engine::Ref<UIHeroSkillTree> uiHeroSkillTree;                    // hero skill tree
    engine::Ref<UIHeroPresetsWindow> uiHeroPresetsWindow;            // hero presets
    engine::Ref<UIUserProfile> userProfile;                          // the player's profile
    engine::Ref<UIDailyTasksThreshold> uiDailyTasksThreshold;        // daily task chests
    engine::Ref<UIEventPackButton> eventPackButton;                  // event pack button
    engine::Ref<UIGameEventMainScreenButton>
        eventsMainScreenButton;                  // events button of the main screen
    engine::Ref<engine::GameObject> PushManger;  // object of the push-notification handling
};

}  // namespace zolt
