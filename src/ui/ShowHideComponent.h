// `ShowHideComponent`: a shown or hidden state with events, for the map-search button and popups.
// At every enabling the state becomes `onEnabledState`. `Show()` activates its object, sets the
// state to Shown and raises `onShow`, in that order; `Hide()` sets Hidden and raises `onHide` but
// leaves the object active (the listeners do what hiding means). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Callbacks.h"

namespace zolt {

class ShowHideComponent : public engine::Component {
public:
    enum class ShowHideState { Shown = 0, Hidden = 1 };

    engine::widgets::Callbacks<> onShow;
    engine::widgets::Callbacks<> onHide;
    ShowHideState onEnabledState = ShowHideState::Shown;
    ShowHideState showHideState = ShowHideState::Shown;

    bool IsShown() const { return showHideState == ShowHideState::Shown; }
    void Show();
    void Hide();

protected:
    void OnEnable() override { showHideState = onEnabledState; }
};

}  // namespace zolt
