// What the heroes' scene builders share: a button bound to a view's handler (the view held
// weakly), a captioned button, and the row of the received-pieces modals. Main thread only.
#pragma once

#include "city/CitySceneParts.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIDisplayAmountItem.h"

namespace zolt::heroscene {

template <typename View, void (View::*action)()>
void Bind(engine::widgets::Button& button, View& view) {
    engine::Ref<View> held(&view);
    button.onClick.Add([held] {
        if (held) ((*held).*action)();
    });
}

// A button with its caption.
inline engine::widgets::Button& CaptionedButton(const char* name, engine::GameObject& parent,
                                                float x, float y, const char* sprite,
                                                int width = 150) {
    engine::widgets::Button& button = cityscene::ButtonAt(name, parent, x, y, sprite, width);
    cityscene::LabelAt("Label", button.gameObject(), 0, 0, width - 10, 7);
    return button;
}

// One row of a received-pieces modal, with its `UIDisplayAmountItem`.
inline engine::GameObject* MakeReceivedRow(engine::GameObject& grid) {
    using cityscene::Child;
    using cityscene::LabelAt;
    using cityscene::SpriteOn;
    engine::GameObject& row = Child("Received", grid);
    WidgetOn<engine::widgets::Widget>(row, 500, 80, 3);
    auto* item = row.AddComponent<UIDisplayAmountItem>();
    item->iconBackground = &SpriteOn(Child("Icon Background", row, -200, 0), "", 70, 70, 4);
    item->icon = &SpriteOn(Child("Icon", row, -200, 0), "", 64, 64, 5);
    item->label = &LabelAt("Name", row, 0, 0, 260);
    item->amount = &LabelAt("Amount", row, 200, 0, 100);
    return &row;
}

}  // namespace zolt::heroscene
