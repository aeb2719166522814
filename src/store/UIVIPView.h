// `UIVIPView`: the VIP window. When shown it fills its labels from `Game.VipState` and the level
// table `Game::VIPLevels` (level, points towards the next level with its bar, the points of the
// next login, whether VIP time runs and how long it still does, the login streak), rebuilds the
// level list (one bullet per level of the table, centred on the player's level at the end of the
// frame) and lists the benefits of the player's level. Centring another level dims the others
// and, after a short fade, lists that level's benefits (with the points still missing to reach
// it); the list scrolls up and down by itself while shown. Its two buttons open the items that
// buy VIP points and VIP time. While shown, the time left follows the clock every second; a VIP
// push does not redraw the rest (the window is rebuilt when shown again). Main thread only; the
// parts are set by the scene and may be absent.
#pragma once

#include "core/VIPState.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Callbacks.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <map>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
class TweenAlpha;
}  // namespace engine
namespace engine::widgets {
class CenterOnChild;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
}  // namespace engine::widgets

class UIVIPLevelBullet;

class UIVIPView : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> vipLevel;
    engine::Ref<engine::widgets::Label> vipPoints;
    engine::Ref<engine::widgets::Label> activateVIPButtonLabel;
    engine::Ref<engine::widgets::Label> activateVIPStatusLabel;
    engine::Ref<engine::widgets::Label> nextLoginStatusLabel;
    engine::Ref<engine::widgets::Label> currentLoginStreakLabel;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    // The level list: its view, its grid with the centring component, one bullet per copy.
    engine::Ref<engine::widgets::ScrollView> levelsScrollView;
    engine::Ref<engine::widgets::Grid> levelsGrid;
    engine::Ref<engine::widgets::CenterOnChild> levelsCenter;
    SceneTemplate bulletTemplate;  // a copy carries a `UIVIPLevelBullet`
    // The benefit list: its view (faded by the alpha tween while it changes), its grid, one
    // `UIBenefitListing` per copy of the row template.
    engine::Ref<engine::widgets::ScrollView> benefitsScrollView;
    engine::Ref<engine::TweenAlpha> benefitsAlpha;
    engine::Ref<engine::widgets::Grid> benefitsGrid;
    SceneTemplate benefitTemplate;

    std::map<std::uint8_t, engine::Ref<UIVIPLevelBullet>> levelButtonsDict;
    engine::Ref<UIVIPLevelBullet> centeredLevel;
    bool reverseScroll = false;
    float autoscrollOffset = 0;

    static constexpr float kAutoscrollSpeed = 0.35f;

    // The points the next login brings: the streak's base (capped at 7500), more while VIP time
    // runs.
    static std::uint32_t NextLoginPoints(const VIPState& state);

    // The two buy buttons: the items of VIP points, of VIP time.
    void OpenGetPointsWindow();
    void OpenGetTimeWindow();
    // The centring component reports the bullet in the middle of the list.
    void OnLevelCentered(engine::GameObject& bullet);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    VIPState State() const;
    void FillLabels(const VIPState& vip);
    void WriteStatus(const VIPState& vip);
    void TimerStep();
    void RebuildLevels(const VIPState& vip);
    void RebuildBenefits(std::uint32_t level);
    void AddBenefit(const std::string& name, const std::string& amount);
    engine::Routine ICenterOnPlayerLevel();
    engine::Routine IRefreshBenefits();

    engine::widgets::CallbackId centerHook_ = 0;
    engine::RoutineHandle benefitRefresh_{};
};

}  // namespace zolt
