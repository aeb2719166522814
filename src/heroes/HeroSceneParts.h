// What the heroes' scene builders share: a button bound to a view's handler (the view held
// weakly), a captioned button, and the row of the received-pieces modals. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Widgets.h"
#include "ui/SceneParts.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIModal.h"

#include <string>
#include <utility>

namespace zolt::heroscene {

template <typename View, void (View::*action)()>
void Bind(engine::widgets::Button& button, View& view) {
    engine::Ref<View> held(&view);
    button.onClick.Add([held] {
        if (held) ((*held).*action)();
    });
}

// A button with its caption, the localized text of a term.
inline engine::widgets::Button& CaptionedButton(const char* name, engine::GameObject& parent,
                                                float x, float y, const char* sprite,
                                                std::string caption, int width = 150) {
    engine::widgets::Button& button = sceneparts::ButtonAt(name, parent, x, y, sprite, width);
    sceneparts::LabelAt("Label", button.gameObject(), 0, 0, width - 10, 7)
        .SetText(std::move(caption));
    return button;
}

// An owned-pieces bar with its filled foreground.
inline engine::widgets::ProgressBar& OwnedBarAt(engine::GameObject& parent, float x, float y) {
    engine::GameObject& o = sceneparts::Child("Owned Bar", parent, x, y);
    auto* bar = o.AddComponent<engine::widgets::ProgressBar>();
    auto& fill =
        sceneparts::SpriteOn(sceneparts::Child("Fill", o), "progress_bar_fill", 180, 10, 4);
    fill.SetType(engine::widgets::SpriteType::Filled);
    bar->SetForegroundWidget(&fill);
    return *bar;
}

// A vertical grid of detail rows.
inline engine::widgets::Grid& DetailsGridAt(const char* name, engine::GameObject& parent,
                                            float x, float y, int cellHeight) {
    auto* grid = sceneparts::Child(name, parent, x, y).AddComponent<engine::widgets::Grid>();
    grid->SetArrangement(engine::widgets::Arrangement::Vertical);
    grid->SetCellHeight(cellHeight);
    return *grid;
}

// One row of a received-pieces modal, with its `UIDisplayAmountItem`.
inline engine::GameObject* MakeReceivedRow(engine::GameObject& grid) {
    using sceneparts::Child;
    using sceneparts::LabelAt;
    using sceneparts::SpriteOn;
    engine::GameObject& row = Child("Received", grid);
    WidgetOn<engine::widgets::Widget>(row, 500, 80, 3);
    auto* item = row.AddComponent<UIDisplayAmountItem>();
    item->iconBackground = &SpriteOn(Child("Icon Background", row, -200, 0), "", 70, 70, 4);
    item->icon = &SpriteOn(Child("Icon", row, -200, 0), "", 64, 64, 5);
    item->label = &LabelAt("Name", row, 0, 0, 260);
    item->amount = &LabelAt("Amount", row, 200, 0, 100);
    return &row;
}

// A received-pieces modal among `modals`, hidden: its frame, its list and its close button.
template <typename Modal>
Modal& BuildReceivedModal(const char* name, engine::GameObject& modals) {
    using sceneparts::Child;
    namespace w = engine::widgets;
    engine::GameObject& view = Child(name, modals);
    view.AddComponent<w::Panel>()->SetDepth(12);
    sceneparts::SpriteOn(Child("Frame", view), "frame", 640, 520, 1);
    auto* modal = view.AddComponent<Modal>();
    engine::GameObject& scroll = Child("Rows", view, 0, 0);
    scroll.AddComponent<w::Panel>();
    modal->scrollView = scroll.AddComponent<w::ScrollView>();
    modal->scrollView->SetMovement(w::Movement::Vertical);
    modal->grid = &DetailsGridAt("Grid", scroll, 0, 160, 84);
    modal->rowTemplate = &MakeReceivedRow;
    sceneparts::ButtonAt("Close", view, 290, 230, "btn_close", 56).onClick.Add([] {
        UIModal::HideLast();
    });
    view.SetActive(false);
    return *modal;
}

}  // namespace zolt::heroscene
