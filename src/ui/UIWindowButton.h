// The small pieces every window uses beside the window stack:
// - `UIWindowButton`: a clickable widget that runs one window operation. When it first starts it
//   registers the nearest panel on its object or above (its window) as the active window when
//   none is, unless that panel carries `NotAnActiveWindow`. A click starts a routine that waits
//   for the end of the frame (with `executeOnEndOfFrame`), then acts: Show (with `eraseHistory`,
//   `UIWindow::Close` first) or ShowClean of `window`, Hide (`UIWindow::Close`) or GoBack.
// - `NotAnActiveWindow`: marks a panel that never becomes the active window through a button.
// - `GetWindowTitle`: the term of a sub-window's title, which the more menu shows.
// Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Panel.h"

#include <string>

namespace zolt {

class NotAnActiveWindow : public engine::Component {};

class GetWindowTitle : public engine::Component {
public:
    std::string WindowLocalizationTitle;
};

class UIWindowButton : public engine::Component,
                       public engine::widgets::EventReceiver,
                       public OnClickHandler {
public:
    enum class Action { Show = 0, Hide = 1, GoBack = 2, ShowClean = 3 };

    engine::Ref<engine::widgets::Panel> window;
    Action action = Action::Hide;
    bool hideLauncher = true;
    bool eraseHistory = false;  // Show only: close everything first
    bool executeOnEndOfFrame = true;

    void OnClick(const engine::widgets::PointerEvent&) override;

protected:
    void Start() override;

private:
    engine::Routine Act();
};

}  // namespace zolt
