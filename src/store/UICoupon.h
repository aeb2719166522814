// `UICoupon`: the redeem-code window, a page of the more menu. The player types a code (turned
// into upper case as typed; an empty field disables the verify button) and the server checks it
// ("city.couponsHandler.validate") under a blocked interface. A valid code lists what it gave
// (a gold row, then one prize row per item) with the success status; a refused one shows the
// error status. The status fades in, and out again 3 s after it has faded in or at once on a
// tap. The gold and the items themselves arrive by the server's pushes.
//
// Only code 500 is a refusal, as the server speaks; a check that could not be sent or whose
// connection closed (code 0) is no valid code either and shows the error status. The input is
// emptied in every case. `Open` shows the window (the more menu's entry calls it). Main thread
// only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "ui/SceneTemplate.h"

#include <memory>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
class Json;
}  // namespace engine
namespace engine::widgets {
class Button;
class Grid;
class Input;
class Label;
class Sprite;
class Widget;
}  // namespace engine::widgets

class Timer;

class UICoupon : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kStatusSeconds = 3.0f;

    // The window of the scene, when it has one.
    static inline engine::Ref<UICoupon> instance;

    engine::Ref<engine::widgets::Input> couponInput;
    engine::Ref<engine::widgets::Button> verifyButton;
    engine::Ref<engine::widgets::Grid> rewardGrid;
    SceneTemplate rewardTemplate;  // a copy carries a UIGameEventPrizeListing
    engine::Ref<engine::widgets::Widget> rewardDisplay;
    engine::Ref<engine::widgets::Sprite> verifyCouponCodeStatus;  // carries a button
    engine::Ref<engine::widgets::Label> verifyCouponCodeStatusLabel;
    engine::Color successColor{0.4f, 0.9f, 0.3f, 1};
    engine::Color errorColor{0.95f, 0.25f, 0.2f, 1};

    // Shows the redeem-code window over the current one.
    static void Open();

    std::string CurrentCouponCode() const;
    void SetCurrentCouponCode(std::string code);

    void ConsumeCoupon();
    void CheckInput();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IConsumeCoupon(std::string couponCode);
    void ShowRewards(const engine::Json* reward);
    engine::GameObject* AddRewardRow();
    void ShowStatus(bool success);
    void HideStatus();
    // The rewards area hidden, a fade-in still running ended first.
    void HideRewards();

    std::shared_ptr<Timer> statusTimer_;
    int statusGeneration_ = 0;
    // The running fades: a new one ends the old, which would otherwise go on moving the alpha.
    engine::Tween statusFade_;
    engine::Tween rewardsFade_;
};

}  // namespace zolt
