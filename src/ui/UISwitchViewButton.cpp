/*
 * Switches the screen between the city and the world map and keeps the button's sprite and label
 * in step. A press goes through `SwitchGameView` to `Toggle`, which picks `MapOpening` or
 * `CityOpening` from `GameManager::activeView` and the window stack's `current()`;
 * `OpenKingdomView` and `OpenCityView` start those routines directly. Window events lead to
 * `FaceCheck`, which changes the face without switching the view. The openings write
 * `GameManager::inCityView`, which the next press reads.
 */
#include "ui/UISwitchViewButton.h"

#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::widgets::Panel;

const UIWindows* Windows() {
    const UIHolders* hub = UIHooks::Hub();
    return hub ? hub->uiWindows : nullptr;
}

const UIComponents* Components() {
    const UIHolders* hub = UIHooks::Hub();
    return hub ? hub->uiComponents : nullptr;
}

Panel* WindowPanel(Ref<Panel> UIWindows::*field) {
    const UIWindows* w = Windows();
    return w ? (w->*field).get() : nullptr;
}

void SetObjectActive(Ref<GameObject> UIComponents::*field, bool active) {
    const UIComponents* c = Components();
    if (GameObject* o = c ? (c->*field).get() : nullptr) o->SetActive(active);
}

bool MapOn3D() {
    return GameManager::ViewMapMode == ViewMapMode::Normal3D ||
           GameManager::ViewMapMode == ViewMapMode::AugmentedReality;
}

void LogCityAction(const char* action) {
    if (ModelHooks::LogActionCityView) ModelHooks::LogActionCityView({"Bottom Menu", action});
}

}  // namespace

void UISwitchViewButton::OnEnable() {
    const Ref<UISwitchViewButton> self(this);
    // The delegates are stored because `OnDisable` must hand the same ones to `Remove`; each
    // enabling overwrites them, so the old pair has to be removed before the next `OnEnable`.
    onOpen_ = Delegate<Panel*>::From([self](Panel* p) {
        if (self) self->OnWindowOpen(p);
    });
    onClose_ = Delegate<Panel*>::From([self](Panel* p) {
        if (self) self->OnWindowClose(p);
    });
    UIWindow::OpenWindow.Add(onOpen_);
    UIWindow::CloseWindow.Add(onClose_);
}

void UISwitchViewButton::OnDisable() {
    UIWindow::OpenWindow.Remove(onOpen_);
    UIWindow::CloseWindow.Remove(onClose_);
}

bool UISwitchViewButton::isCityViewActive() const {
    Panel* city = WindowPanel(&UIWindows::cityView);
    Panel* current = UIWindow::current();
    // Both halves are needed: `activeView` stays on the city while another window lies over it,
    // and `current` alone doesn't tell the base view.
    return city && GameManager::activeView == city &&
           (current == city || current == WindowPanel(&UIWindows::cityScrollView));
}

bool UISwitchViewButton::isKingdomViewActive() const {
    Panel* map = WindowPanel(MapOn3D() ? &UIWindows::arKingdomView : &UIWindows::kingdomView);
    // The null test keeps an unset map panel from matching an equally null `activeView` and
    // `current()`.
    return map && GameManager::activeView == map && UIWindow::current() == map;
}

void UISwitchViewButton::SetFace(const char* sprite, bool cityTerm) {
    if (auto* s =
            gameObject().GetComponentInChildren<engine::widgets::Sprite>(engine::Inactive::Include))
        s->SetSpriteName(sprite);
    if (auto* l =
            gameObject().GetComponentInChildren<engine::widgets::Label>(engine::Inactive::Include))
        l->SetText(cityTerm ? ScriptLocalization::City() : ScriptLocalization::Kingdom());
}

void UISwitchViewButton::SetKingdomViewState() {
    SetFace(kMapFaceSprite, false);
}

void UISwitchViewButton::SetCityViewState() {
    SetFace(kCityFaceSprite, true);
}

void UISwitchViewButton::SwitchGameView() {
    if (UIHooks::IsMapTopMenuFading()) return;
    if (GameManager::inCityView) {
        SetObjectActive(&UIComponents::quickSearchOnMapButton, false);
        SetObjectActive(&UIComponents::quickSearchOnMapPopup, false);
    } else if (!UIHooks::IsMapMainUiVisible()) {
        // This call is a toggle, so it is made only while the main UI is hidden; made
        // unconditionally it would hide a visible one.
        UIHooks::InstantToggleMapFullScreen();
    }
    UIHooks::OnMapSearchSwitchView();
    Panel* special = WindowPanel(&UIWindows::specialPackDisplay);
    // From the special pack display a press goes straight to the map without `Toggle`, so the two
    // refresh calls `Toggle` makes on its way out of the city are made here.
    if (special && UIWindow::current() == special) {
        UIHooks::ResubscribeMapCellsOnEnable();
        UIHooks::RefreshMapGridOnEnable();
        StartRoutine(MapOpening());
    } else {
        StartRoutine(Toggle());
    }
}

void UISwitchViewButton::OpenKingdomView() {
    StartRoutine(MapOpening());
}

void UISwitchViewButton::OpenCityView() {
    StartRoutine(CityOpening());
}

// The check is deferred because `GoBack` and `Close` raise `CloseWindow` while the closing window
// is still `current()`; by the end of the frame the stack has settled. Several events in one frame
// start several checks that read the same state.
void UISwitchViewButton::CheckSwitchButtonState() {
    StartRoutine(FaceCheck());
}

void UISwitchViewButton::OnWindowOpen(Panel*) {
    CheckSwitchButtonState();
}

void UISwitchViewButton::OnWindowClose(Panel*) {
    CheckSwitchButtonState();
}

engine::Routine UISwitchViewButton::Toggle() {
    co_await engine::EndOfFrame();
    UIHooks::ResubscribeMapCellsOnEnable();
    if (GameManager::isOnboardingActive) GameManager::onboardingCellsSubscriptionNr = 0;
    if (isCityViewActive()) {
        UIHooks::RefreshMapGridOnEnable();
        co_await MapOpening();
    } else if (isKingdomViewActive()) {
        co_await CityOpening();
    } else {
        // A window over a base view: back to that base view.
        UIWindow::CloseAll();
        UIWindow::ShowClean(nullptr, true);
        // `CloseAll` switches off only the active window, so the holder's direct children are
        // switched off here for those left on beneath it.
        if (Panel* holder = WindowPanel(&UIWindows::windowHolder)) {
            GameObject& o = holder->gameObject();
            for (std::size_t i = 0; i < o.childCount(); ++i) o.GetChild(i)->SetActive(false);
        }
        Panel* active = GameManager::activeView;
        // Either map panel counts, whatever the mode, since `MapOpening` picks the panel of the
        // current mode itself; a null base view falls to the city.
        const bool onMap = active && (active == WindowPanel(&UIWindows::kingdomView) ||
                                      active == WindowPanel(&UIWindows::arKingdomView));
        if (onMap)
            co_await MapOpening();
        else
            co_await CityOpening();
    }
}

engine::Routine UISwitchViewButton::MapOpening() {
    co_await engine::EndOfFrame();
    // In 3D the map is shown first, so the city is no longer active and `Hide` only announces its
    // closing. In 2D an active city with history makes `Hide` go back to the previous window,
    // which `ShowClean` then switches off on its way to the map.
    if (MapOn3D()) UIWindow::ShowClean(WindowPanel(&UIWindows::arKingdomView), true);
    UIWindow::Hide(WindowPanel(&UIWindows::cityView));
    if (!MapOn3D()) UIWindow::ShowClean(WindowPanel(&UIWindows::kingdomView), true);
    SetObjectActive(&UIComponents::cityView, false);
    GameManager::inCityView = false;
    SetCityViewState();
    SetObjectActive(&UIComponents::cityViewTopMenu, false);
    SetObjectActive(&UIComponents::kingdomViewTopMenu, true);
    SetObjectActive(&UIComponents::highlightRecommendedQuest, false);
    // `ShowClean` ends in `Show`, which files the window just left in the history; without this,
    // Escape on the map would lead back to it.
    UIWindow::ClearHistory();
    UIHooks::ShowMapHomeIndicator(true);
    LogCityAction("Kingdom View Button Pressed");
}

engine::Routine UISwitchViewButton::CityOpening() {
    // Whatever way leads back to the city, the main screen the map's full screen hid comes too.
    if (!UIHooks::IsMapMainUiVisible()) UIHooks::InstantToggleMapFullScreen();
    if (MapOn3D()) UIWindow::Hide(WindowPanel(&UIWindows::arKingdomView));
    UIHooks::ShowMapHomeIndicator(false);
    co_await engine::EndOfFrame();
    if (!MapOn3D()) UIWindow::Hide(WindowPanel(&UIWindows::kingdomView));
    UIWindow::Show(WindowPanel(&UIWindows::cityView), true);
    SetObjectActive(&UIComponents::kingdomView, false);
    SetObjectActive(&UIComponents::arKingdomView, false);
    GameManager::inCityView = true;
    SetKingdomViewState();
    SetObjectActive(&UIComponents::cityViewTopMenu, true);
    SetObjectActive(&UIComponents::kingdomViewTopMenu, false);
    SetObjectActive(&UIComponents::highlightRecommendedQuest, true);
    UIWindow::ClearHistory();
    LogCityAction("City View Button Pressed");
}

engine::Routine UISwitchViewButton::FaceCheck() {
    co_await engine::EndOfFrame();
    Panel* active = GameManager::activeView;
    Panel* current = UIWindow::current();
    Panel* map2D = WindowPanel(&UIWindows::kingdomView);
    Panel* map3D = WindowPanel(&UIWindows::arKingdomView);
    Panel* city = WindowPanel(&UIWindows::cityView);
    // A window lies over the map, so the face names the map: a press here takes the last branch of
    // `Toggle` back to it. Only when the map itself is current does the later
    // `isKingdomViewActive` test give the city face.
    if (active && active == map2D && current != map2D) {
        SetKingdomViewState();
    } else if (active && active == map3D && current != map3D) {
        SetKingdomViewState();
    } else if (active && active == city && current != city) {
        Panel* special = WindowPanel(&UIWindows::specialPackDisplay);
        // Over the special pack display the face stays as it was; a press there opens the map
        // through `SwitchGameView`.
        if (!special || current != special) SetCityViewState();
    } else if (isKingdomViewActive()) {
        SetCityViewState();
    } else if (isCityViewActive()) {
        SetObjectActive(&UIComponents::cityScrollView, true);
        SetKingdomViewState();
    }
}

}  // namespace zolt
