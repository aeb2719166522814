// What the hero windows share: whether the presets window is shown, the university's building view (the research of the second
// accessory slot and of more preset slots) and the forgetting of the preset the hero wore, once
// the player changes the equipment by hand. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {
class QueueTimer;
namespace engine::widgets {
class Grid;
class ScrollView;
}  // namespace engine::widgets
}  // namespace zolt

namespace zolt::heroes {

// The building view of the player's highest building of a type, the window stack cleared first
// with `forceClean`.
void OpenBuildingView(std::int32_t buildingType, bool forceClean);
// "PresetIndex" deleted: the hero matches no preset any more.
void ForgetEquippedPreset();
// Whether the hero presets window is shown.
bool PresetsWindowActive();
// The speed-up window for `timer`, the window stack cleared first.
void OpenSpeedUps(std::shared_ptr<QueueTimer> timer);
// One hero upgrade runs at a time: the dialog that offers the speed-up of the running one, the
// supplies timer's before the equipment's with `suppliesFirst` (closed when neither runs).
void OfferRunningUpgradeSpeedUp(bool suppliesFirst);
// The click target that a short price gets on `target`: a collider, a drag of the scroll view
// and a button, added once and kept in `held`; its click list cleared.
engine::widgets::Button& ShortPriceButton(engine::GameObject& target,
                                          engine::Ref<engine::widgets::Button>& held);
// The resource amount chooser for `neededQuantity` of `resourceType`.
void ShowResourceChooser(std::int32_t resourceType, std::int64_t neededQuantity);

// One row of a received-pieces modal.
struct ReceivedRow {
    std::string name;
    std::string amount;
    std::string icon;
    std::string iconBackground;
};
// The rows of a received-pieces modal, made from `rowTemplate` under `grid` (emptied first),
// then the modal shown over the dim overlay.
void ShowReceivedRows(engine::GameObject& modal, engine::widgets::Grid* grid,
                      engine::widgets::ScrollView* scrollView,
                      const engine::ObjectTemplate& rowTemplate,
                      const std::vector<ReceivedRow>& rows);

}  // namespace zolt::heroes
