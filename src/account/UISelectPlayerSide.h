// `UISelectPlayerSide`: the side window (`uiWindows.selectPlayerSide`, `uiScripts.uiSelectPlayerSide`)
// that serves both the first choice and a later change.
// - Without a side (the initial state): both sides can be chosen for free, which sends the
//   choice; skipping only stores "playerSideSelectionDisplayed", so this device offers the choice
//   no more while the player stays without a side.
// - With a side (the change state, opened from the profile): the own side's button is greyed,
//   the other spends the change-side item, or opens the items store on it when the player has
//   none.
// - The two buttons swap places by the player's id: even ids see North on the right.
// - After a free choice or a skip the pictures of the side are redrawn; then the daily reward is
//   offered when an onboarding was completed before or the window came from the profile (which
//   `openFromUserProfile` remembers for good), else the main tutorial starts. A refused choice
//   shows the general dialog titled Error. Every hiding logs the side chosen.
// Main thread only; the follow-ups that outlive the window run on the hub.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <memory>
#include <string>

namespace zolt {

class ItemChangePlayerSide;
class UISelectPlayerSideButton;

class UISelectPlayerSide : public engine::Component {
public:
    // The slots' geometry under the buttons' anchor target.
    static constexpr int kSlotTop = 40;
    static constexpr int kSlotBottom = 440;
    static constexpr int kSlotEdge = 31;
    static constexpr int kSlotGap = 8;

    engine::Ref<UISelectPlayerSideButton> chooseNorthSide;
    engine::Ref<UISelectPlayerSideButton> chooseSouthSide;
    engine::Ref<engine::widgets::Button> skipProcess;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> changeStateHolder;
    engine::Ref<engine::GameObject> initialStateHolder;
    engine::Ref<engine::widgets::Label> useItemInfo;
    engine::Ref<engine::widgets::Button> buyItemButton;
    engine::Ref<engine::widgets::Sprite> cityPlayerSideFlag;
    // What the two slots are placed in.
    engine::Ref<engine::GameObject> buttonsTarget;
    bool openFromUserProfile = false;
    std::shared_ptr<ItemChangePlayerSide> changePlayerSideItem;

    // North on the right when set, else on the left.
    void SwitchSelectAdviserPositions(bool shouldSwitch);
    void SetActiveSide();
    bool CheckAvailableChangeSideItems();
    void SetPlayerSideNorth();
    void SetPlayerSideSouth();
    void HandleUseItem();
    void ShowBuyItem();
    void SkipProcess();
    void OnSetPlayerSide(bool success);
    void AfterProcess();
    // The side's pictures: the recommended quest's adviser, the top-bar avatar; the city flag
    // hidden.
    void UpdateGraphics();
    void SetCityPlayerSideFlag();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseSide(int side);
};

}  // namespace zolt
