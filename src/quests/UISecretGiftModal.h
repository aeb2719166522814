// `UISecretGiftModal`: the secret gift's pop-up (`uiModals.secretGiftModal`), opened from the
// chest through the modal stack. While the chest counts down it shows the closed chest, the
// countdown and a disabled collect button; once the time is up (checked every second while it is
// open) it switches for good to the open chest, the gift's title and icon ("2x " before the title
// during Halloween) and the collect button, which collects the gift. A chest without an item
// keeps the collect button disabled. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UISecretGiftModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> collectButton;
    engine::Ref<engine::widgets::Label> collectButtonLabel;
    engine::Ref<engine::widgets::Label> collectButtonTimeLabel;
    engine::Ref<engine::widgets::Sprite> chestSprite;
    engine::Ref<engine::widgets::Sprite> rewardBackgroundSprite;
    engine::Ref<engine::widgets::Sprite> rewardSprite;
    engine::Ref<engine::widgets::Label> rewardLabel;
    engine::Ref<engine::GameObject> halloweenChest;

    void UpdateView();
    // The collect button's press: the hub collects the gift and closes the pop-up.
    void Collect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Check();

    engine::RoutineHandle check_;
    bool checking_ = false;
};

}  // namespace zolt
