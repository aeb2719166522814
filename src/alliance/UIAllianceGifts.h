// `UIAllianceGifts`: the alliance gifts window: the alliance's gift level and its progress above
// a list of the player's gifts (`Game.PlayerAllianceGifts`, one `UIAllianceGift` row each from
// `giftTemplate` under `grid`, then the information row "ZZZInfo" from `infoTemplate`), rebuilt
// on `GameManager.UpdateAllianceGifts` while the window is enabled; disabled, it unsubscribes and
// destroys its rows. The grid sorts its rows by name (see UIAllianceGift.h).
//
// The clear button clears every opened and expired gift at once; the collect-all control (a VIP
// benefit) opens every unopened gift at once under a blocked UI, or opens the VIP activation while
// the player's VIP time does not run, or tells a player whose level lacks it what it is. Both
// choose rows by their look (`UIAllianceGift.isAvailable`). Every reply other than 200 leaves the
// model as it was and shows the error toast. A level's required points of 0 show an empty bar.
// Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
}  // namespace engine::widgets

class UIAllianceGift;

class UIAllianceGifts : public engine::Component {
public:
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::Label> giftLevelLabel;
    engine::Ref<engine::widgets::Label> giftPointsLabel;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Button> clearButton;
    SceneTemplate giftTemplate;  // a copy carries a UIAllianceGift
    SceneTemplate infoTemplate;
    // The rows of the last build, in build order (a cleared row is gone).
    std::vector<engine::Ref<UIAllianceGift>> rows;

    // The gift-level labels and the progress bar.
    void UpdateAllianceGiftPoints();
    // Rebuilds the list from the model.
    void ShowAllianceGifts();
    // The clear button and the collect-all control.
    void ClearOpenedAndExpiredGifts();
    void CollectAllGifts();

    // The toasts of the gift flows: the error toast, and the opened gifts' rewards.
    static void ShowFailure();
    static void ShowOpened(const std::string& rewards);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearGrid();
    engine::Routine IClearOpenedAndExpiredGifts();
    engine::Routine ICollectAllGifts();
};

}  // namespace zolt
