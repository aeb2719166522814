// `zolt::UISearchMapButton`: the map view's toggle between the bottom bar and the map-search
// popup. A tap in the search state raises `showBottomBarPopup` and goes back to the bottom bar;
// otherwise it raises `showSearchMapPopup` (the scene wires both). Each time the button's object
// becomes active it pops up: scale 1 with a punch of 1.2 over 0.5 s and a fade in over 0.3 s of
// its canvas group. Each login's init data closes an open search and hides the button. Main
// thread only.
#pragma once

#include "engine/ReplayValue.h"
#include "engine/Tween.h"
#include "engine/widgets/Callbacks.h"
#include "ui/ShowHideComponent.h"

namespace zolt {

class UISearchMapButton : public ShowHideComponent {
public:
    enum class State { BottomBar_Visible = 0, SearchMap_Visible = 1 };

    engine::widgets::Callbacks<> showSearchMapPopup;
    engine::widgets::Callbacks<> showBottomBarPopup;
    bool isVisible = false;
    State state = State::BottomBar_Visible;
    float seqDuration = 0.5f;

    void OnTap();
    void Show();
    void Hide();
    // The view switch: shown when the player leaves the city (for the 2D map only), else hidden.
    void OnSwitchView();
    // A login's init data has arrived.
    void OnInitData();
    // Follows the session's init data from now on (the scene calls it once, when it builds the
    // button; a value already there is replayed).
    void ObserveInitData();

protected:
    void OnEnable() override;

private:
    engine::Sequence seq_;
    engine::Subscription initData_;
};

}  // namespace zolt
