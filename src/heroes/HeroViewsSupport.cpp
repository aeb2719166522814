/*
 * Holds the small steps that several hero views share: opening other windows, offering a speed-up,
 * preparing price buttons and filling a received-items modal. Each function looks up the hub,
 * window or dialog it needs when called and gives up quietly when it is absent. Where a window
 * reads its input from fields, those are set before the window is shown.
 */
#include "heroes/HeroViewsSupport.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/widgets/BoxCollider.h"
#include "data/Utils.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "ui/UIDisplayAmountItem.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/UIResourcesItemsAmount.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "data/ActionExtensions.h"
#include "engine/widgets/Panel.h"
#include "engine/Preferences.h"
#include "heroes/UIHeroPresetItem.h"
#include "items/UISpeedUpItems.h"
#include "marches/MarchHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zolt::heroes {

void OpenBuildingView(std::int32_t buildingType, bool forceClean) {
    ActionExtensions::Fire(MarchHooks::OpenBuildingView, buildingType, forceClean);
}

void ForgetEquippedPreset() {
    if (engine::Preferences::HasKey(UIHeroPresetItem::kPresetIndex))
        engine::Preferences::DeleteKey(UIHeroPresetItem::kPresetIndex);
}

bool PresetsWindowActive() {
    GameManager* hub = GameManager::Instance();
    // Active in the hierarchy also requires every parent to be active, so a window under a hidden
    // parent does not count.
    engine::widgets::Panel* window =
        hub && hub->uiWindows ? hub->uiWindows->uiHeroPresetsWindow.get() : nullptr;
    return window && window->gameObject().activeInHierarchy();
}

void OpenSpeedUps(std::shared_ptr<QueueTimer> timer) {
    // The speed-up window takes its timer from this static field, so it has to be set before the
    // window opens.
    UISpeedUpItems::timerPressed = std::move(timer);
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows) UIWindow::ShowClean(hub->uiWindows->speedUpItems.get(), true);
}

void OfferRunningUpgradeSpeedUp(bool suppliesFirst) {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) return;
    // The callbacks run later, when the dialog may be gone, so they hold this reference and test
    // it instead of using the raw pointer.
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    dialog->SetValues(
        [held, suppliesFirst] {
            Game& game = Game::Instance();
            // The timers are read at the click, not when the dialog opens, so an upgrade that
            // ended meanwhile is not offered. Equipment comes first unless `suppliesFirst` swaps
            // the two; with neither running the dialog just closes.
            std::shared_ptr<QueueTimer> first = game.UpgradeEquipmentTimer;
            std::shared_ptr<QueueTimer> second = game.UpgradeSuppliesTimer;
            if (suppliesFirst) std::swap(first, second);
            if (first)
                OpenSpeedUps(std::move(first));
            else if (second)
                OpenSpeedUps(std::move(second));
            else if (held)
                held->CloseModal();
        },
        [held] {
            if (held) held->CloseModal();
        },
        ScriptLocalization::EquipmentUpgradeInProgressPopupTitle(),
        ScriptLocalization::EquipmentUpgradeInProgressPopupDescription());
    dialog->CustomizeForSpeedUp();
    UIModal::Show(&dialog->gameObject(), 0, true);
}

engine::widgets::Button& ShortPriceButton(engine::GameObject& target,
                                          engine::Ref<engine::widgets::Button>& held) {
    namespace w = engine::widgets;
    // Missing components are added only on the first call; later calls reuse the held button.
    // Existing components are kept, so a target that already has a button does not get a second
    // one.
    if (!held) {
        if (!target.GetComponent<w::BoxCollider>()) target.AddComponent<w::BoxCollider>();
        if (!target.GetComponent<w::DragScrollView>()) target.AddComponent<w::DragScrollView>();
        held = target.GetComponent<w::Button>();
        if (!held) held = target.AddComponent<w::Button>();
    }
    // Cleared on each call, because a reused button would otherwise run the handlers of earlier
    // uses as well. Callers add theirs after this returns.
    held->onClick.Clear();
    return *held;
}

void ShowResourceChooser(std::int32_t resourceType, std::int64_t neededQuantity) {
    UIResourcesItemsAmount* chooser = UIResourcesItemsAmount::instance.get();
    GameManager* hub = GameManager::Instance();
    if (!chooser || !hub || !hub->uiWindows) return;
    chooser->selectedResource = resourceType;
    // Clamped before the cast, which would otherwise wrap: -5 becomes 0 instead of a huge count,
    // and 5000000000 becomes 4294967295.
    chooser->selectedQuantity = static_cast<std::uint32_t>(std::clamp<std::int64_t>(
        neededQuantity, 0, std::numeric_limits<std::uint32_t>::max()));
    UIWindow::Show(hub->uiWindows->resourcesItemsQuantity.get(), true);
}

void ShowReceivedRows(engine::GameObject& modal, engine::widgets::Grid* grid,
                      engine::widgets::ScrollView* scrollView,
                      const engine::ObjectTemplate& rowTemplate,
                      const std::vector<ReceivedRow>& rows) {
    // Old rows go first, so showing the modal again does not append to the previous list.
    if (grid) Utils::ClearChildren(&grid->gameObject());
    if (grid && rowTemplate)
        for (const ReceivedRow& entry : rows) {
            engine::GameObject* object = rowTemplate(grid->gameObject());
            auto* row = object ? object->GetComponent<UIDisplayAmountItem>() : nullptr;
            // A template result without the amount component is skipped, and the remaining rows
            // still appear.
            if (!row) continue;
            row->SetItem(entry.name, entry.amount, entry.icon, entry.iconBackground, {});
            Utils::StretchWidget(object->GetComponent<engine::widgets::Widget>(),
                                 scrollView ? &scrollView->gameObject() : &grid->gameObject(), 24,
                                 -24);
        }
    // Laid out once after all rows exist; the scroll position is reset after that, so it starts
    // from the final layout.
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    UIModal::Show(&modal, 0);
}

}  // namespace zolt::heroes
