// `UIBookmarkAvatar`: one category button of the bookmark modal (favourite, friend, enemy, by
// `index`); a click chooses that category in the modal that holds it. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>

namespace zolt {

class UIBookmarksModal;

class UIBookmarkAvatar : public engine::Component,
                         public engine::widgets::EventReceiver,
                         public OnClickHandler {
public:
    engine::Ref<engine::widgets::Sprite> selectedSprite;
    engine::Ref<engine::widgets::Sprite> avatarSprite;
    std::int32_t index = 0;
    engine::Ref<UIBookmarksModal> modal;

    void OnClick();
    void OnClick(const engine::widgets::PointerEvent&) override { OnClick(); }
    // Full opacity without the selection mark when chosen; 0.7 with the mark otherwise.
    void ShowChosen(bool chosen);
};

}  // namespace zolt
