// `UISubscriptionChestWindow`: what the two subscription chest modals share
// (`UIAutoRenewableSubscriptionChestDetails`, `UIMonthlyChestDetails`): the chest icon (the
// Halloween one during that event), the reward rows ("Amount", "Label", "Icon" of the row
// template, anchored across the scroll view), the days the subscription still runs, the slow
// automatic scroll of the rows, and the collect button, which collects the chest of the
// indicator's current subscription and then closes the window.
//
// Each showing rebuilds the rows from the indicator's current subscription (none: the window
// stays empty, logged) in the subclass's fill routine; the windows keep nothing between
// showings. Numbers from the server are read with safe defaults: a streak below 0 counts as none,
// a cap that is missing or below 0 holds nothing back. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

class BonusImageDetails;
class Subscription;

class UISubscriptionChestWindow : public engine::Component {
public:
    static constexpr int kRowInset = 40;
    static constexpr float kScrollSpeed = 0.35f;

    engine::Ref<engine::widgets::Label> titleLabel, statusLabel, infoLabel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate resourceItemGo;
    engine::Ref<engine::widgets::Button> collectButton;
    engine::Ref<engine::GameObject> chestIcon;
    engine::Ref<engine::widgets::Sprite> specialChestIcon;
    bool reverseScroll = false;
    float autoscrollOffset = 0;

    // The subscription whose chest waits (the indicator's), or null.
    static std::shared_ptr<Subscription> CurrentSubscription();
    // Whole days from the server-corrected now to the subscription's end, rounded up; 0 once over.
    static std::int64_t DaysLeft(const Subscription& subscription);
    // The daily gold, grown by month of streak (a streak below 0 counts as none) up to the cap
    // (a cap below 0 counts as none); the base alone when the gold does not grow (increase < 1).
    static std::int64_t DailyGold(const Subscription& subscription);
    // A bonus's value this month: "value" + "increase" x streak, up to "cap" (same safe forms).
    static float BonusValue(float value, float increase, std::optional<float> cap,
                            std::int32_t streak);
    // The window title: the translation of `SpecialTitle` + "Title", or of `SpecialTitle` itself
    // when it already names a title.
    static std::string TitleOf(const Subscription& subscription);

    void AddItem(const std::string& quantity, const std::string& title, const std::string& sprite,
                 const BonusImageDetails* image = nullptr);
    void Clear();

protected:
    void OnEnable() override;
    void Update() override;

    virtual engine::Routine Fill() = 0;
    // Between the collect's reply and the window closing: a frame or the end of the frame.
    virtual engine::Routine BeforeClosing() = 0;
    // The automatic scroll's turning margin and the height it scrolls in.
    virtual float ScrollMargin() const = 0;
    virtual float ViewHeight() const = 0;

    // One row per {"id", "amount"} item entry of the catalogue; the rest give none.
    void AddItemRows(const Subscription& subscription);
    // After the rows: the clip offset back to the top, the scroll view reset.
    void ResetScroll(bool repositionGrid);
    void Anchor(engine::GameObject& row);
    // The days left shown: none hides the status and the information.
    std::int64_t ShowDaysLeft(const Subscription& subscription);
    std::int32_t RowCount() const;

private:
    void SetChestIcon();
    // The collect of the indicator's current subscription; the window closes after the reply.
    void Collect();
    engine::Routine Close();
    void Hide();
};

}  // namespace zolt
