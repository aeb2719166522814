/*
 * Drives the kingdom view's top menu: hiding and showing the interface, and jumping to places on
 * the map. isMainUiVisible is changed by a button toggle, an instant toggle and a directed change
 * that the inactivity routine and drags use. They share Fade, whose tweens end in FadeEnded, where
 * the part is activated or deactivated by the current isMainUiVisible, so that flag must be set
 * before a fade starts. The jumps work out grid and display coordinates and pass both to JumpTo.
 */
#include "map/UIKingdomViewTopMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Panel.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/Landmark.h"
#include "map/MapHooks.h"
#include "map/UICoordinatesNotification.h"
#include "map/WarZone.h"
#include "quests/KvKGameEvent.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <cmath>
#include <string>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;
using engine::canvas::CanvasGroup;
using engine::widgets::AnchoredRect;

// The wonder's kingdom-local position.
constexpr std::int32_t kWonderX = 256;
constexpr std::int32_t kWonderY = 512;

const UIComponents* Components() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->uiComponents : nullptr;
}

engine::widgets::Panel* WindowHolder() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->uiWindows ? hub->uiWindows->windowHolder.get() : nullptr;
}

// Collects the landmarks with IDs 1 to 4; an ID such as 0 or 5 is left out. The pointers lead into
// Game::KingdomLandmarks, so use them before that list can change.
std::vector<const Landmark*> HeldLandmarks() {
    std::vector<const Landmark*> held;
    for (const Landmark& l : Game::KingdomLandmarks)
        if (l.ID >= 1 && l.ID <= 4) held.push_back(&l);
    return held;
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Background belongs to this menu and is found without a hub; the other parts come from the hub's
// components and are null when those are absent.
GameObject* UIKingdomViewTopMenu::Object(Part part) const {
    if (part == Part::Background) return backgroundHolder.get();
    const UIComponents* c = Components();
    if (!c) return nullptr;
    switch (part) {
        case Part::Widgets:
            return c->mainUI_Widgets.get();
        case Part::Canvas:
            return c->mainUI_Canvas.get();
        case Part::MainUi:
            return c->mainUi.get();
        default:
            return nullptr;
    }
}

void UIKingdomViewTopMenu::Start() {
    RememberWindowHolder();
}

void UIKingdomViewTopMenu::RememberWindowHolder() {
    // -1 means not read yet. The offset is taken once, before AdjustWindowHolder first writes 0 to
    // it; read later, that 0 would pass for the original. With an original of 0.1, hiding sets 0
    // and showing restores 0.1.
    if (initialBottomWindowHolderRelative != -1) return;
    if (const engine::widgets::Panel* holder = WindowHolder())
        initialBottomWindowHolderRelative = holder->bottomAnchor.relative;
}

void UIKingdomViewTopMenu::OnEnable() {
    UpdateKvKButton();
}

void UIKingdomViewTopMenu::OnDisable() {
    isAnimatingFade = false;
    focusedLandmarkIndex = 0;
}

void UIKingdomViewTopMenu::OnApplicationPause(bool paused) {
    if (paused && !isMainUiVisible) InstantToggleFullScreen();
}

void UIKingdomViewTopMenu::SetIcon(bool fullScreen) {
    if (fullscreenButtonSprite)
        fullscreenButtonSprite->SetSpriteName(fullScreen ? kFullscreenOffSprite
                                                         : kFullscreenOnSprite);
}

void UIKingdomViewTopMenu::AdjustWindowHolder() {
    RememberWindowHolder();
    engine::widgets::Panel* holder = WindowHolder();
    if (!holder) return;
    holder->bottomAnchor.relative = isMainUiVisible ? initialBottomWindowHolderRelative : 0;
    holder->UpdateAnchors();
}

void UIKingdomViewTopMenu::FadeEnded(Part part) {
    // A toggle may have reset the count while an older tween still ran, so its late end must not
    // take the count below zero.
    if (fadesRunning_ > 0) --fadesRunning_;
    isAnimatingFade = false;
    SetActive(Object(part), isMainUiVisible);
}

void UIKingdomViewTopMenu::Fade(Part part, float alpha, float seconds) {
    GameObject* object = Object(part);
    if (!object) return;
    // The callback tests this reference, so a tween that outlives the menu does nothing at its
    // end.
    const engine::Ref<UIKingdomViewTopMenu> self(this);
    auto ended = [self, part] {
        if (self) self->FadeEnded(part);
    };
    engine::Tween tween;
    if (part == Part::Canvas) {
        // Without a canvas group the canvas part is left as it is.
        auto* group = object->GetComponent<CanvasGroup>();
        if (!group) return;
        // The old tween is killed before an instant change as well; otherwise its next step would
        // overwrite the new alpha.
        _sequence.Kill();
        // No tween means no FadeEnded: a caller that passes 0 seconds must set the active state
        // itself, as InstantToggleFullScreen does.
        if (seconds <= 0) {
            group->SetAlpha(alpha);
            return;
        }
        _sequence = tween = engine::Tweens::AlphaTo(*group, alpha, seconds);
    } else {
        AnchoredRect* rect = AnchoredRect::On(*object);
        if (!rect) return;
        engine::Tweens::Kill(*rect);
        if (seconds <= 0) {
            rect->SetAlpha(alpha);
            return;
        }
        tween = engine::Tweens::AlphaTo(*rect, alpha, seconds);
    }
    ++fadesRunning_;
    tween.OnComplete(ended);
}

// Works outside the fade count and changes alpha only: the chat display's active state is not
// touched and no end callback is registered.
void UIKingdomViewTopMenu::FadeChatDisplay(float alpha, float seconds) {
    const UIComponents* c = Components();
    GameObject* display = c ? c->mainGameChatDisplay.get() : nullptr;
    AnchoredRect* rect = display ? AnchoredRect::On(*display) : nullptr;
    if (!rect) return;
    engine::Tweens::Kill(*rect);
    if (seconds <= 0)
        rect->SetAlpha(alpha);
    else
        engine::Tweens::AlphaTo(*rect, alpha, seconds);
}

void UIKingdomViewTopMenu::ToggleFullScreenMode() {
    const bool v = isMainUiVisible;
    // FadeEnded deactivates hidden parts, so they must be active again before fading in.
    if (!v)
        for (Part p : {Part::Widgets, Part::Canvas, Part::MainUi, Part::Background})
            SetActive(Object(p), true);
    isAnimatingFade = true;
    isMainUiVisible = !v;
    const float alpha = v ? 0.0f : 1.0f;
    fadesRunning_ = 0;
    Fade(Part::Widgets, alpha, kButtonFadeSeconds);
    Fade(Part::Background, alpha, kButtonFadeSeconds);
    Fade(Part::Canvas, alpha, kButtonFadeSeconds);
    FadeChatDisplay(alpha, kButtonFadeSeconds);
    // The automatic fade hides `mainUi` alone: showing the interface brings it back too.
    if (!v) Fade(Part::MainUi, 1, kButtonFadeSeconds);
    // With no tween started, no FadeEnded would come to clear the flag.
    if (fadesRunning_ == 0) isAnimatingFade = false;
    SetIcon(v);
    AdjustWindowHolder();
}

void UIKingdomViewTopMenu::InstantToggleFullScreen() {
    const bool v = isMainUiVisible;
    const float alpha = v ? 0.0f : 1.0f;
    isMainUiVisible = !v;
    for (Part p : {Part::Widgets, Part::Canvas, Part::Background}) {
        if (!v) SetActive(Object(p), true);
        Fade(p, alpha, 0);
        SetActive(Object(p), isMainUiVisible);
    }
    FadeChatDisplay(alpha, 0);
    if (!v) {
        // As with the button: what the automatic fade hid comes back as well.
        SetActive(Object(Part::MainUi), true);
        Fade(Part::MainUi, 1, 0);
    }
    // The fades this cut short never end: nothing is fading any more.
    fadesRunning_ = 0;
    isAnimatingFade = false;
    SetIcon(v);
    AdjustWindowHolder();
}

// Sets a given state instead of flipping the current one, so a repeated call keeps it. Hiding
// fades mainUi, the background and the chat display; widgets and canvas are left as they are.
void UIKingdomViewTopMenu::ManualToggleFullScreenMode(bool fullScreen) {
    if (!fullScreen) {
        SetActive(Object(Part::MainUi), true);
        SetActive(Object(Part::Background), true);
    }
    isAnimatingFade = true;
    isMainUiVisible = !fullScreen;
    fadesRunning_ = 0;
    const float alpha = fullScreen ? 0.0f : 1.0f;
    Fade(Part::MainUi, alpha, kAutoFadeSeconds);
    Fade(Part::Background, alpha, kAutoFadeSeconds);
    FadeChatDisplay(alpha, kAutoFadeSeconds);
    if (fadesRunning_ == 0) isAnimatingFade = false;
    SetIcon(fullScreen);
    AdjustWindowHolder();
}

void UIKingdomViewTopMenu::StopAutoFader() {
    if (IsRoutineRunning(autoFaderCoroutine)) StopRoutine(autoFaderCoroutine);
    autoFaderCoroutine = {};
}

// After this, drags no longer restart the countdown until autoFadingEnabled is set again.
void UIKingdomViewTopMenu::ManualOverride() {
    StopAutoFader();
    inactivitySeconds = 0;
    autoFadingEnabled = false;
}

void UIKingdomViewTopMenu::OnDragStartedKingdomScrollView() {
    // The countdown must not hide the interface in the middle of a drag;
    // OnStopDragKingdomScrollView starts a new one from zero if automatic fading is on.
    StopAutoFader();
}

void UIKingdomViewTopMenu::OnStopDragKingdomScrollView() {
    StopAutoFader();
    if (!autoFadingEnabled) return;
    ManualToggleFullScreenMode(false);
    inactivitySeconds = 0;
    autoFaderCoroutine = StartRoutine(AutoFader());
}

engine::Routine UIKingdomViewTopMenu::AutoFader() {
    // A fadeTime of 5 gives five one-second waits, then the interface is hidden. The count is a
    // member so that other methods can reset it.
    while (inactivitySeconds < fadeTime) {
        ++inactivitySeconds;
        co_await engine::Seconds(1);
    }
    ManualToggleFullScreenMode(true);
}

void UIKingdomViewTopMenu::JumpTo(engine::Vector2 gridPosition, std::int32_t displayKingdom,
                                  std::int32_t displayX, std::int32_t displayY) {
    // The 2D view centres on the grid position, the 3D hook on display coordinates, so callers
    // must supply both for the same place. An unset hook skips the move, but the notice still
    // appears.
    if (GameManager::ViewMapMode == ViewMapMode::Normal2D) {
        if (KingdomGridHandler* grid = KingdomGridHandler::Instance())
            grid->CenterGridPosition(gridPosition);
    } else if (MapHooks::CenterGridPosition3D) {
        MapHooks::CenterGridPosition3D(displayX, displayY, displayKingdom);
    }
    if (coordinatesNotification)
        coordinatesNotification->ShowCoordinatesNotification(
            std::to_string(displayKingdom), std::to_string(displayX), std::to_string(displayY));
}

void UIKingdomViewTopMenu::CenterOnCastle() {
    const auto& user = Game::Instance().User;
    if (!user) return;
    const engine::Vector2 local = user->DisplayCoordinates();
    JumpTo({static_cast<float>(user->X()), static_cast<float>(user->Y())}, user->DisplayKingdomId(),
           static_cast<std::int32_t>(local.x), static_cast<std::int32_t>(local.y));
}

void UIKingdomViewTopMenu::JumpToLandmark() {
    UIModal::HideAll();
    const auto& user = Game::Instance().User;
    const std::vector<const Landmark*> held = HeldLandmarks();
    if (!user || held.empty()) return;
    // Wraps round, and also covers a list that shrank since the last jump: with three landmarks
    // the indexes run 0, 1, 2, then 3 becomes 0.
    if (focusedLandmarkIndex >= held.size()) focusedLandmarkIndex = 0;
    const Landmark& landmark = *held[focusedLandmarkIndex];
    const auto x = static_cast<std::int32_t>(landmark.DisplayCoordinates.x);
    const auto y = static_cast<std::int32_t>(landmark.DisplayCoordinates.y);
    const std::int32_t k = user->DisplayKingdomId();
    // The landmark's place inside the player's displayed kingdom.
    const engine::Vector2 grid = KingdomsHandler::GetGridPosition(x, y, k);
    JumpTo(grid, k, x, y);
    ++focusedLandmarkIndex;
}

void UIKingdomViewTopMenu::JumpToWarZone() {
    UIModal::HideAll();
    const auto& user = Game::Instance().User;
    if (!user) return;
    // The displayed kingdom is turned into the real id for the grid lookup, while the notice keeps
    // the displayed one. JumpToKvkWonder converts the other way, as OtherKingdom goes into the
    // lookup directly.
    const std::int32_t displayed = user->MyOrOriginalDisplayKingdom();
    JumpTo(WarZone::GetCenterGridCoordinates(KingdomsHandler::GetRealKingdomId(displayed)),
           displayed, kWonderX, kWonderY);
}

void UIKingdomViewTopMenu::JumpToKvkWonder() {
    UIModal::HideAll();
    const KvKGameEvent* event = KvKGameEvent::First();
    // The event may have ended since UpdateKvKButton last showed the button.
    if (!event) return;
    JumpTo(WarZone::GetCenterGridCoordinates(event->OtherKingdom),
           KingdomsHandler::GetDisplayKingdomId(event->OtherKingdom), kWonderX, kWonderY);
}

void UIKingdomViewTopMenu::OpenBookmarksWindow() {
    const GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows) UIWindow::ShowClean(hub->uiWindows->uiBookmarksWindow.get(), true);
}

void UIKingdomViewTopMenu::UpdateKvKButton() {
    if (jumpToKvKButton) jumpToKvKButton->SetActive(KvKGameEvent::First() != nullptr);
}

}  // namespace zolt
