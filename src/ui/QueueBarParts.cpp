/*
 * Builds the object trees of a timer bar and an idle row, and stores their parts in the fields of
 * a `UIQueueTimer` on the root. Both start from `BarBase` and add their own controls, which begin
 * hidden. The root is inactive while it is being wired and is switched on as the last step, so the
 * view does not become active with fields still empty.
 */
#include "ui/QueueBarParts.h"

#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIWindowButton.h"

#include <string>
#include <utility>

namespace zolt::sceneparts {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

// A button of a bar: its sprite, collider and button, hidden until a state shows it.
w::Button& BarButton(std::string name, GameObject& bar, float x, const char* sprite) {
    GameObject& o = Child(std::move(name), bar, x, 0);
    SpriteOn(o, sprite, 70, 44, 4);
    o.AddComponent<w::BoxCollider>();
    auto* button = o.AddComponent<w::Button>();
    // The caller still gets the button of a hidden object, to store it in the view.
    o.SetActive(false);
    return *button;
}

// What a bar and an idle row share: the root's widget and fill, the icon, the name and the time.
UIQueueTimer& BarBase(GameObject& bar) {
    // Depths rise from 1 for the background to 2 for the fill and 3 for icon and texts; buttons
    // added later use 4 and up, so they draw over these.
    WidgetOn<w::Widget>(bar, 400, 56, 1);
    auto* fill = bar.AddComponent<w::ProgressBar>();
    auto* view = bar.AddComponent<UIQueueTimer>();
    view->progressBar = fill;
    SpriteOn(Child("Background", bar), "progress_bar_bg", 400, 56, 1);
    auto& foreground = SpriteOn(Child("Fill", bar), UIQueueTimer::kDefaultFill, 400, 56, 2);
    foreground.SetType(w::SpriteType::Filled);
    foreground.SetFillDirection(w::FillDirection::Horizontal);
    // The same sprite goes to the progress bar and to the view, so both work on one fill.
    fill->SetForegroundWidget(&foreground);
    view->foregroundBar = &foreground;
    GameObject& icon = Child("Icon", bar, -175, 0);
    view->iconSprite = &SpriteOn(icon, "", 44, 44, 3);
    // No sprite name is set yet, so the icon stays hidden.
    icon.SetActive(false);
    auto& name = WidgetOn<w::Label>(Child("Name", bar, 0, 12), 260, 24, 3);
    name.rightAnchor.Set(&bar, 1, -10);
    view->timerNameLabel = &name;
    view->progressBarLabel = &WidgetOn<w::Label>(Child("Time", bar, 0, -14), 120, 22, 3);
    return *view;
}

}  // namespace

GameObject* MakeQueueBar(GameObject& parent) {
    GameObject& bar = GameObject::Create("Bar", &parent);
    bar.SetActive(false);  // wired first, then shown
    UIQueueTimer& view = BarBase(bar);
    // The five buttons and the loader all sit at x 160, so showing two of them together would
    // overlap them. A button 70 wide spans 125 to 195, inside the right edge of the bar at 200.
    view.freeSpeedUpButton = &BarButton("Free Speed Up", bar, 160, "free_speedup_button");
    WidgetOn<w::Label>(Child("Label", view.freeSpeedUpButton->gameObject()), 60, 24, 5)
        .SetText(ScriptLocalization::Free());
    view.requestHelpButton = &BarButton("Help", bar, 160, "help_button");
    view.speedUpButton = &BarButton("Speed Up", bar, 160, "speedup_button");
    view.speedUpButton->gameObject().AddComponent<UIWindowButton>()->action =
        UIWindowButton::Action::Show;
    view.freeVideoAdButton = &BarButton("Video", bar, 160, "video_button");
    view.freeVideoAdButton->gameObject().AddComponent<UIWindowButton>()->action =
        UIWindowButton::Action::Show;
    view.detailsButton = &BarButton("Details", bar, 160, "details_button");
    GameObject& loader = Child("Loader", bar, 160, 0);
    SpriteOn(loader, "loader", 30, 30, 6);
    loader.SetActive(false);
    view.loader = &loader;
    // At x 110 and 30 wide the marker ends at 125, just where the buttons begin, so it can show
    // beside one.
    GameObject& marker = Child("Video Marker", bar, 110, 12);
    view.videoAd = &SpriteOn(marker, "video_indicator", 30, 22, 6);
    marker.SetActive(false);
    // Only the root is switched on; the buttons, icon, loader and marker were switched off one by
    // one and stay hidden.
    bar.SetActive(true);
    return &bar;
}

GameObject* MakeQueueIdleRow(GameObject& parent) {
    GameObject& row = GameObject::Create("Idle", &parent);
    row.SetActive(false);
    UIQueueTimer& view = BarBase(row);
    // Made by hand because `BarButton` has a fixed width of 70; this one is 90 wide at x 150 and
    // so also ends at 195.
    GameObject& button = Child("Idle Button", row, 150, 0);
    SpriteOn(button, "btn_green", 90, 44, 4);
    button.AddComponent<w::BoxCollider>();
    view.idleButton = button.AddComponent<w::Button>();
    view.idleButtonLabel = &WidgetOn<w::Label>(Child("Label", button), 80, 24, 5);
    button.SetActive(false);
    GameObject& indicator = Child("Idle Indicator", row, -120, 0);
    SpriteOn(indicator, "idle_indicator", 24, 24, 5);
    indicator.SetActive(false);
    view.idleIndicator = &indicator;
    row.SetActive(true);
    return &row;
}

}  // namespace zolt::sceneparts
