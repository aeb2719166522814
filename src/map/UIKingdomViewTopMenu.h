// `UIKingdomViewTopMenu`: the bar over the world map. Its jumps centre the map of the current
// mode on the castle, on the kingdom's landmarks one after another (the slots of
// `Game.KingdomLandmarks` that hold one, wrapping), on the player's own wonder and, during a
// kingdom-against-kingdom event, on the opposing kingdom's wonder, each confirmed by the
// coordinates notice; all but the castle jump close the modals first. It also owns the map's full
// screen: the main interface (the toolkit-drawn part, the canvas-drawn part through its canvas
// group, `UIComponents.mainUi` and the menu's background, the chat strip's layer by its alpha
// alone) fades out and back, by the button, at
// once (the view switch, a pause), or 3 s after the player stopped dragging the map; while it is
// hidden the window holder reaches the bottom of the screen. `isAnimatingFade` marks a running
// fade, which the view switch waits out.
//
// One menu, on the map view's top menu object, reached as `uiScripts.uiKingdomViewTopMenu`; the
// inactivity routine is the menu's own, at most one at a time. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>

namespace zolt {

class UICoordinatesNotification;

class UIKingdomViewTopMenu : public engine::Component {
public:
    static constexpr const char* kFullscreenOffSprite = "fullscreen_off_button";
    static constexpr const char* kFullscreenOnSprite = "fullscreen_on_button";
    static constexpr float kButtonFadeSeconds = 0.3f;
    static constexpr float kAutoFadeSeconds = 0.2f;

    engine::Ref<engine::GameObject> backgroundHolder;
    engine::Ref<engine::widgets::Sprite> fullscreenButtonSprite;
    float initialBottomWindowHolderRelative = -1;
    engine::Ref<UICoordinatesNotification> coordinatesNotification;
    engine::Ref<engine::GameObject> jumpToKvKButton;
    bool autoFadingEnabled = true;
    std::int32_t inactivitySeconds = 0;
    std::int32_t fadeTime = 3;

    bool IsMainUiVisible() const { return isMainUiVisible; }
    bool IsAnimatingFade() const { return isAnimatingFade; }

    void ToggleFullScreenMode();
    void InstantToggleFullScreen();
    void ManualToggleFullScreenMode(bool fullScreen);
    void ManualOverride();
    void OnDragStartedKingdomScrollView();
    void OnStopDragKingdomScrollView();

    void CenterOnCastle();
    void JumpToLandmark();
    void JumpToWarZone();
    void JumpToKvkWonder();
    void OpenBookmarksWindow();
    void UpdateKvKButton();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Part { Widgets, Canvas, MainUi, Background };

    // The chat strip's layer (`UIComponents.mainGameChatDisplay`) fades with the interface but
    // is never switched off: the strip files every pushed message.
    void FadeChatDisplay(float alpha, float seconds);
    engine::Routine AutoFader();
    void StopAutoFader();
    engine::GameObject* Object(Part part) const;
    // Fades a part's alpha to `alpha` over `seconds` (at once for 0); at the end the fade mark
    // clears and the part is active exactly while the interface shows.
    void Fade(Part part, float alpha, float seconds);
    void FadeEnded(Part part);
    void SetIcon(bool fullScreen);
    void AdjustWindowHolder();
    void RememberWindowHolder();
    // Centres the map of the current mode on a grid position and shows the notice.
    void JumpTo(engine::Vector2 gridPosition, std::int32_t displayKingdom, std::int32_t displayX,
                std::int32_t displayY);

    bool isMainUiVisible = true;
    bool isAnimatingFade = false;
    std::uint32_t focusedLandmarkIndex = 0;
    engine::RoutineHandle autoFaderCoroutine{};
    engine::Tween _sequence;
    int fadesRunning_ = 0;
};

}  // namespace zolt
