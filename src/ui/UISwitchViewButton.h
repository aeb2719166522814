// `UISwitchViewButton`: the bottom menu's button between the two base views, the player's city and
// the world map (the 2D map on the window panel `kingdomView` in map mode Normal2D, the 3D map on
// `arKingdomView` in the other modes). Over its base view it offers the other one; over a window
// it offers the way back to that window's base view, and a press there closes every window and
// restores the base view instead of switching. Other features jump to the map or back to the
// city with `OpenKingdomView` and `OpenCityView`; they reach the button through the hub's
// `uiComponents.switchViewButton`.
//
// The view state lives in the hub (`GameManager.activeView`, `inCityView`, `ViewMapMode`); the
// button changes it only in its two openings, which, like the face check, run as routines of the
// button at the end of a frame, so the button's object must stay active over both views (it is
// not under the city view). Its face: the first sprite under its object shows "world_view_icon"
// and the first label the term Kingdom (the map face), or "kingdom_view_icon" and City (the city
// face). While enabled it follows the window stack's OpenWindow and CloseWindow events. What it
// asks of the world map (its top menu, home indicator and refresh flags) goes through UIHooks;
// holders or objects the scene left unset are skipped. Main thread only.
#pragma once

#include "core/Delegate.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace zolt {

namespace engine::widgets {
class Panel;
}

class UISwitchViewButton : public engine::Component {
public:
    using Panel = engine::widgets::Panel;

    static constexpr const char* kMapFaceSprite = "world_view_icon";
    static constexpr const char* kCityFaceSprite = "kingdom_view_icon";

    // The click: ignored while the map's top menu fades; see the file comment.
    void SwitchGameView();
    void OpenKingdomView();
    void OpenCityView();
    void SetKingdomViewState();
    void SetCityViewState();
    void CheckSwitchButtonState();
    void OnWindowOpen(Panel* activeWindow);
    void OnWindowClose(Panel* closedWindow);

    // The city is on screen: the base view is the city and the active window is the city view or
    // its scroll view.
    bool isCityViewActive() const;
    // The map of the current mode is on screen: it is the base view and the active window.
    bool isKingdomViewActive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Toggle();
    engine::Routine MapOpening();
    engine::Routine CityOpening();
    engine::Routine FaceCheck();
    void SetFace(const char* sprite, bool cityTerm);

    // The window stack's events reach the button through a weak handle, so a button freed without
    // its OnDisable (a test's silent teardown) is never called.
    Delegate<Panel*> onOpen_, onClose_;
};

}  // namespace zolt
