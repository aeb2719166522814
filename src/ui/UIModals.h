// `UIModals`: the hub's holder of the 34 modal views (and the dim overlay behind them), set where
// the game scene is built. Show one with `UIModal::Show(&hub.uiModals->troopStats->gameObject(),
// 0)`. A plain record of weak references; the modal types are only declared here. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class EquipmentItemsReceivedModal;
class SuppliesItemsReceivedModal;
class UIAllianceChangeUserRankModal;
class UIAutoRenewableSubscriptionChestDetails;
class UIAutoRenewableSubscriptionInfoModal;
class UIAutoRenewableSubscriptionUnsubscribeModal;
class UIBookmarksModal;
class UIFacebookModal;
class UIGeneralModal;
class UIGeneralModalWithConfirmation;
class UIGooglePlayModal;
class UIHeroLevelUpModal;
class UIKickedFromServer;
class UILandmarkTileModal;
class UIManageAllianceMemberModal;
class UIModalChangePresetName;
class UIModalCoordinatesOptions;
class UIModalOutOfTeleports;
class UIMonthlyChestDetails;
class UIReinforceStatusModal;
class UIScoutModal;
class UISecretGiftModal;
class UITroopStatsModal;

class UIModals {
public:
    engine::Ref<engine::widgets::Sprite> modalOverlay;       // the dim overlay behind modals
    engine::Ref<engine::widgets::Panel> kingdomTileDetails;  // details of a castle tile
    engine::Ref<engine::widgets::Panel> terrainTileDetails;  // details of an empty terrain tile
    engine::Ref<engine::widgets::Panel> monsterTileDetails;  // details of a monster tile
    engine::Ref<engine::widgets::Panel>
        wonderForestTileDetails;  // details of a forest tile around a wonder
    engine::Ref<engine::widgets::Panel> wonderBuildingTileDetails;  // details of a wonder tile
    engine::Ref<engine::widgets::Panel> resourceGatherTileDetails;  // details of a resource tile
    engine::Ref<engine::widgets::Panel> marchDetails;               // details of a march on the map
    engine::Ref<engine::widgets::Panel> joinAlliancePromo;  // invitation to join an alliance
    engine::Ref<UIGeneralModal> generalModal;               // information box
    engine::Ref<UIKickedFromServer>
        uiKickedFromServer;  // notice that the server closed the connection
    engine::Ref<UIGeneralModalWithConfirmation>
        generalModalWithConfirmation;                   // confirmation dialog
    engine::Ref<UIModalOutOfTeleports> outOfTeleports;  // offer of a teleport item
    engine::Ref<UISecretGiftModal> secretGiftModal;     // secret gift
    engine::Ref<UIScoutModal> scoutModal;               // scouting confirmation
    engine::Ref<UIManageAllianceMemberModal>
        manageAllianceMemberModal;               // actions on an alliance member
    engine::Ref<UIFacebookModal> facebookModal;  // social login connection
    engine::Ref<UIAllianceChangeUserRankModal>
        changeAllianceUserRankModal;                   // change of an alliance member's rank
    engine::Ref<UIHeroLevelUpModal> heroLevelUpModal;  // hero level reached
    engine::Ref<UIGooglePlayModal> GooglePlayModal;    // game-services sign-in
    engine::Ref<engine::GameObject> noInternetConnectionModal;  // no network connection
    engine::Ref<UITroopStatsModal> troopStats;                 // statistics of a troop
    engine::Ref<UIReinforceStatusModal> reinforceStatusModal;  // status of reinforcements
    engine::Ref<UILandmarkTileModal> landmarkTileModal;        // details of a landmark tile
    engine::Ref<engine::widgets::Panel> activateVIPModal;      // VIP activation
    engine::Ref<UIMonthlyChestDetails> subscriptionPackModal;  // daily chest of a subscription pack
    engine::Ref<UIAutoRenewableSubscriptionChestDetails>
        autoRenewableSubscriptionChestDetails;  // chest of a renewing subscription
    engine::Ref<EquipmentItemsReceivedModal>
        equipmentItemsReceivedModal;  // equipment pieces received
    engine::Ref<SuppliesItemsReceivedModal> suppliesItemsReceivedModal;  // supplies received
    engine::Ref<UIModalChangePresetName> modalChangePresetName;          // renaming of a preset
    engine::Ref<UIBookmarksModal> bookmarksModal;                        // saving a map bookmark
    engine::Ref<UIModalCoordinatesOptions> coordinatesOptionModal;       // options for a coordinate
    engine::Ref<UIAutoRenewableSubscriptionInfoModal>
        uIAutoRenewableSubscriptionInfoModal;  // information on a renewing subscription
    engine::Ref<UIAutoRenewableSubscriptionUnsubscribeModal>
        uIAutoRenewableSubscriptionUnsubscribeModal;  // how to end a renewing subscription
};

}  // namespace zolt
