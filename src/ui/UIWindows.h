// `UIWindows`: the hub's holder of the 60 full-screen window panels, set where the game scene is
// built (the scene editor's role). A feature opens its window with
// `UIWindow::Show(hub.uiWindows->store.get(), true)`. A plain record of weak references: a panel
// whose object was destroyed reads as null. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Panel.h"

namespace zolt {

class UIWindows {
public:
    engine::Ref<engine::widgets::Panel>
        windowHolder;  // parent panel of all window panels (the map's top menu moves its bottom
                       // anchor; the view switch deactivates all its children)
    engine::Ref<engine::widgets::Panel>
        buildingRequirements;  // requirements of a construction, upgrade or research
    engine::Ref<engine::widgets::Panel> buildingDetails;  // building details
    engine::Ref<engine::widgets::Panel> kingdomView;      // 2D world map view
    engine::Ref<engine::widgets::Panel> arKingdomView;    // 3D world map view
    engine::Ref<engine::widgets::Panel> cityView;         // city view (the root window of the city)
    engine::Ref<engine::widgets::Panel> cityScrollView;   // scrolling city panel
    engine::Ref<engine::widgets::Panel> constructBuildingList;  // list of buildings to construct
    engine::Ref<engine::widgets::Panel> recommendedQuests;      // recommended quests
    engine::Ref<engine::widgets::Panel> empireQuests;           // quests overview
    engine::Ref<engine::widgets::Panel> cityQuests;             // city quests
    engine::Ref<engine::widgets::Panel> dailyQuests;            // daily quests
    engine::Ref<engine::widgets::Panel> allianceQuests;         // alliance quests
    engine::Ref<engine::widgets::Panel> vipQuests;              // VIP quests
    engine::Ref<engine::widgets::Panel> questDetails;           // details of one quest
    engine::Ref<engine::widgets::Panel> joinAlliance;           // alliance search and join
    engine::Ref<engine::widgets::Panel> allianceProfile;        // alliance profile
    engine::Ref<engine::widgets::Panel> allianceMembersViews;   // alliance members
    engine::Ref<engine::widgets::Panel> mail;                   // mail container
    engine::Ref<engine::widgets::Panel> inbox;                  // inbox
    engine::Ref<engine::widgets::Panel> reports;                // report list
    engine::Ref<engine::widgets::Panel> marchMenu;              // marches overview
    engine::Ref<engine::widgets::Panel> marchTroopSelector;     // troop selection of a march
    engine::Ref<engine::widgets::Panel> items;                  // items and item store
    engine::Ref<engine::widgets::Panel> speedUpItems;           // speed-up items for a timer
    engine::Ref<engine::widgets::Panel> resourcesItems;         // resource items
    engine::Ref<engine::widgets::Panel>
        resourcesItemsQuantity;                         // resource items for a missing quantity
    engine::Ref<engine::widgets::Panel> maintenance;    // maintenance notice
    engine::Ref<engine::widgets::Panel> store;          // gold store
    engine::Ref<engine::widgets::Panel> researchTrees;  // research trees
    engine::Ref<engine::widgets::Panel> chat;           // chat
    engine::Ref<engine::widgets::Panel> moreWindows;    // container of the more menu's sub-windows
    engine::Ref<engine::widgets::Panel> moreMenu;       // the more menu
    engine::Ref<engine::widgets::Panel> helpRequests;   // alliance help requests
    engine::Ref<engine::widgets::Panel> allianceRankPrivileges;  // rights of the alliance ranks
    engine::Ref<engine::widgets::Panel> incomingMarchDetails;    // details of an incoming march
    engine::Ref<engine::widgets::Panel> memberReinforceView;     // alliance members to reinforce
    engine::Ref<engine::widgets::Panel> userMenuOverlay;         // actions on another player
    engine::Ref<engine::widgets::Panel> sendResources;           // sending resources to an ally
    engine::Ref<engine::widgets::Panel> collectGold;             // gold gifts received from friends
    engine::Ref<engine::widgets::Panel> specialPackDisplay;      // special pack offer
    engine::Ref<engine::widgets::Panel> messageOverlay;          // one system message
    engine::Ref<engine::widgets::Panel> joinAllianceTab;         // join-alliance tab
    engine::Ref<engine::widgets::Panel> eventPrizes;             // prizes of an event
    engine::Ref<engine::widgets::Panel> showItems;             // list of items (rewards, contents)
    engine::Ref<engine::widgets::Panel> rally;                 // rally
    engine::Ref<engine::widgets::Panel> rallyMembersInformation;  // members of a battle's sides
    engine::Ref<engine::widgets::Panel> inviteFriendsOverlay;  // invitation of social friends
    engine::Ref<engine::widgets::Panel> dailyRewardsModal;     // daily login rewards
    engine::Ref<engine::widgets::Panel> eventWindow;           // game events
    engine::Ref<engine::widgets::Panel> promoDisplay;          // full-screen promotional pack
    engine::Ref<engine::widgets::Panel> uiWonderView;          // kingdom wonder
    engine::Ref<engine::widgets::Panel> uiWonderAssignTitlesView;    // assignment of wonder titles
    engine::Ref<engine::widgets::Panel> uiWonderReinforcementsView;  // reinforcements of the wonder
    engine::Ref<engine::widgets::Panel> faqOverlay;                  // frequently asked questions
    engine::Ref<engine::widgets::Panel> boostsWindow;                // active boosts
    engine::Ref<engine::widgets::Panel> uiHeroSkillTree;             // hero skill tree
    engine::Ref<engine::widgets::Panel> uiHeroPresetsWindow;         // hero presets
    engine::Ref<engine::widgets::Panel> marchPresets;                // march presets list
    engine::Ref<engine::widgets::Panel> uiBookmarksWindow;           // map bookmarks
    engine::Ref<engine::widgets::Panel> selectPlayerSide;            // choice of the player side
    engine::Ref<engine::widgets::Panel> allianceManagementWindows;   // alliance management
    engine::Ref<engine::widgets::Panel> allianceStore;               // alliance store
    engine::Ref<engine::widgets::Panel> leaderboards;                // the kingdom's rankings
    engine::Ref<engine::widgets::Panel> leaderboardDetails;          // the rows of one ranking

    // The start scene's account sign-in overlay (its manager's `AccountOverlay`), not set here:
    // read through the slot in UIHooks; null when there is none.
    engine::widgets::Panel* signInOverlay() const;
};

}  // namespace zolt
