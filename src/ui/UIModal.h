// `UIModal`: the modal stack. A modal is a view shown over the current window (tile details,
// confirmations, information boxes, rewards ...); views live in the scene and are shown and
// hidden, never made per use. The keeper is one component of the game scene: it registers itself
// as `Instance()` when it starts and takes the dim overlay from the hub's `uiModals.modalOverlay`.
//
// - Show: after the end of the calling frame and then `delay` seconds, unless the city/map view
//   changed meanwhile (`GameManager::inCityView`) or the view was destroyed, the view joins the
//   list of displayed modals (a view shown twice is listed twice), is activated, and grows from
//   0.8 to 1 while its alpha rises from 0 to 1, both over 0.2 s (ease-in); the dim overlay fades
//   in to 0.7 over 0.2 s when asked for, and is switched off otherwise. A HideAll issued while a
//   show waits does not cancel it.
// - Hide: after `delay` seconds and the end of that frame, the view is deactivated and leaves the
//   list; when that empties the list and a map tile's action asked for it
//   (`GameManager::ExecuteAfterHideAll` OpenTilePopup), the selected tile's modal button is
//   clicked again. The overlay is switched off (also when other modals remain).
// - HideLast and HideAll act at once; HideAll also forgets the pending tile action.
// The list belongs to the running App. Without a keeper (before it starts, in the start scene)
// every operation does nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Sprite.h"

#include <string>
#include <vector>

namespace zolt {

class UIModal : public engine::Component, public engine::widgets::Describable {
public:
    // The dim overlay behind the modals.
    engine::Ref<engine::widgets::Sprite> modalOverlay;

    // The keeper, or null before one started.
    static UIModal* Instance();
    static bool HasDisplayedModals();
    // The displayed views, oldest first (null for destroyed ones).
    static std::vector<engine::GameObject*> modalHistory();

    static void Show(engine::GameObject* view, float delay, bool useOverlay = true);
    // HideAll, then Show.
    static void HideExistingAndShow(engine::GameObject* view, float delayModal,
                                    bool darkOverlay = true);
    // Starts IHide on the keeper.
    static void Hide(engine::GameObject* view, float delay);
    // The hide routine itself, for callers that start it on the keeper directly.
    engine::Routine IHide(engine::Ref<engine::GameObject> view, float delay);
    // Deactivates the newest modal and the overlay.
    static void HideLast();
    // Deactivates every modal (oldest first) and the overlay; forgets the pending tile action.
    static void HideAll();

    // In dumps: ` [modal stack "TileDetails Confirmation"]`, oldest first.
    void Describe(std::string& line) const override;

protected:
    void Start() override;

private:
    engine::Routine ShowRoutine(engine::Ref<engine::GameObject> view, float delay, bool useOverlay);
    void SetOverlayActive(bool active);
};

}  // namespace zolt
