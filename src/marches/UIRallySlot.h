// `UIRallySlot`: one numbered row of the rally window: a member who joined (name with the
// alliance tag of the rally's side, troop count, the march still on its way or arrived, and the
// troop rows shown on a tap), the free slot with the join (or reinforce) button, or an empty slot.
// The rally window makes the rows and keeps them in its tables; a row reads its member and rally
// and starts nothing but the join. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace zolt {

class Rally;
class RallyMember;
class UIRally;

class UIRallySlot : public engine::Component {
public:
    enum class RallySlotState { None = 0, Joined = 1, Free = 2, Empty = 3 };

    static constexpr int kCollapsedHeight = 80;
    static constexpr int kTroopRowHeight = 40;
    static constexpr int kTroopAreaPadding = 185;

    engine::Ref<engine::widgets::Sprite> arrow;
    engine::Ref<engine::widgets::Label> slotNumber;
    engine::Ref<engine::GameObject> stateHolder;
    engine::Ref<engine::GameObject> joined;
    engine::Ref<engine::GameObject> free;
    engine::Ref<engine::GameObject> empty;
    engine::Ref<engine::widgets::Button> joinSlotButton;
    engine::Ref<engine::widgets::Label> joinSlotButtonLabel;
    engine::Ref<engine::widgets::Label> playerName;
    engine::Ref<engine::widgets::Label> playerTroops;
    engine::Ref<engine::GameObject> ralliedStatus;
    engine::Ref<engine::GameObject> marchingStatus;
    engine::Ref<engine::widgets::ProgressBar> marchingProgressBar;
    engine::Ref<engine::widgets::Label> marchingProgressBarLabel;
    engine::Ref<engine::widgets::Button> speedUpMarchButton;  // not wired
    engine::Ref<engine::widgets::Grid> troopContainerGrid;
    engine::Ref<engine::widgets::Widget> troopContainer;
    engine::Ref<engine::widgets::Grid> gridHeight;
    engine::ObjectTemplate troopDetailPrefab;
    std::shared_ptr<Rally> currentRally;
    std::shared_ptr<RallyMember> currentMember;
    engine::Ref<engine::widgets::Widget> widgetComponent;
    // The row's own button (the tap that shows the troops).
    engine::Ref<engine::widgets::Button> rowButton;
    int widgetHeight = 0;
    bool showTroopDetails = true;  // the next tap expands
    DateTime currentTime{};
    std::chrono::milliseconds marchExpireTime{0};
    // The window that holds the row (its table is laid out again when the row changes height).
    engine::Ref<UIRally> rallyWindow;

    // A member's row (null: an empty one) of that rally.
    void Set(std::shared_ptr<RallyMember> member, std::shared_ptr<Rally> rally);
    void SetActiveState(RallySlotState state);
    RallySlotState state() const { return state_; }
    // The join (or reinforce) button.
    void ShowSendRallyTroops();
    // A tap on the row: the member's troop rows shown or hidden.
    void OnClick();

protected:
    void OnDisable() override;

private:
    void CheckMemberMarchState();
    void UpdateMarchTimer();
    void ShowRallied();
    void GetTroops();
    void SetRowButton(bool enabled);

    RallySlotState state_ = RallySlotState::None;
};

}  // namespace zolt
