// `KingdomTileGatheringWindow`: the modal of a resource tile tapped on the world map, on the hub's
// modal panel `uiModals.resourceGatherTileDetails`. A free tile (`GatherPointCacheResource`)
// shows its quantity and the load the player's troops could carry, and offers the gathering
// march; a gathered tile (`GatheringCacheResource`) shows what is left, extrapolated every second
// from the record's arrival, and its occupier coloured by relation. The player's own gathering
// shows its progress (every tenth of a second) and the recall; another alliance's offers attack
// and scout. Bookmarking and copying use the shown tile's position.
//
// The window follows the selected tile of the current map mode, so a record replaced by a push
// shows at the next refresh. A gathered tile with nothing left closes every modal. Server text
// (owner names, acronyms) is escaped before it reaches the labels. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"

#include <cstdint>
#include <memory>

namespace zolt {

class MapCacheResource;

class KingdomTileGatheringWindow : public engine::Component {
public:
    static constexpr double kViewInterval = 1.0;
    static constexpr double kProgressInterval = 0.1;
    static constexpr double kFirstRefresh = 0.0001;

    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> tipLabel;
    engine::Ref<engine::widgets::Label> ownerLabel, totalLoadLabel, quantityLabel,
        coordinatesLabel;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::Label> resourceQuantity;
    engine::Ref<engine::widgets::Label> owner;
    engine::Ref<engine::widgets::Label> totalLoadAvailable;
    engine::Ref<engine::widgets::Label> progressBarLabel;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::GameObject> occupyButton;
    engine::Ref<engine::GameObject> recallGatheringTroopsButton, attackGatheringTroopsButton,
        scoutGatheringTroopsButton;
    engine::Ref<engine::widgets::Label> coordinates;
    engine::Ref<engine::widgets::Button> bookmarkButton;
    engine::Ref<engine::GameObject> defaultProgressbarLayout, goldProgressbarLayout;
    engine::Ref<engine::GameObject> attackAlert;
    engine::Ref<engine::widgets::ProgressBar> golgGatherProgressbar;
    // The row of the total load (caption and value): free tiles only.
    engine::Ref<engine::GameObject> totalLoadRow;
    std::shared_ptr<MapCacheResource> mapCache;

    // The window's tree on the modal panel's object, each button bound to its operation.
    static KingdomTileGatheringWindow& BuildView(engine::GameObject& modalObject);

    void RecallGatheringTroops();
    void AttackGatheringTroops();
    void StartScout();
    void OpenBookmarkModal();
    void CopyCoordinates();
    void CloseModal();
    void Occupy();

    // What is left on a gathered tile `seconds` after its record arrived: the speed times the
    // seconds (in single precision) cut towards zero, taken from the amount left.
    static std::int64_t RemainingAmount(std::int32_t amountLeft, float speed, double seconds);
    // What the player's own gathering holds: the speed times the seconds plus the amount at the
    // start (in double precision) cut towards zero, at most the total.
    static std::int64_t GatheredAmount(std::int32_t currentAmount, std::int32_t totalAmount,
                                       float speed, double seconds);
    // The progress towards the next unit of gold: (seconds mod n) / n with n = trunc(1 / speed)
    // whole seconds, n taken as 1 when the speed is a unit a second or more (or not above 0).
    static float GoldProgress(float speed, double seconds);
    // The load the player's troops carry, with the hero's share while the hero rests.
    static std::int32_t GetTotalTroopsLoadCapacity();

    void UpdateView();
    void UpdateProgressbars();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupVisuals(bool isGatheringPoint, bool isGoldGatherKVK, bool isDifferentAlliance,
                      bool isOccupiedByMe, bool isSameKingdom, bool isDifferentKingdomGoldKvk,
                      bool isAttackable, const MapCacheResource* record);
    void Reposition();
};

}  // namespace zolt
