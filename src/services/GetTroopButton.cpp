#include "services/GetTroopButton.h"

#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

namespace {

engine::GameObject* FirstRow(const engine::GameObject& list) {
    for (std::size_t i = 0; i < list.childCount(); ++i)
        if (engine::GameObject* row = list.GetChild(i); !row->IsPendingDestroy()) return row;
    return nullptr;
}

}  // namespace

void GetTroopButton::OnEnter() {
    if (!troopListing) return Missing("troop list");
    StartWaiting(WaitForRow(Machine()));
}

engine::Routine GetTroopButton::WaitForRow(engine::Ref<engine::Fsm> machine) {
    const engine::Ref<engine::GameObject> list = troopListing;
    pressed_ = false;
    // The barracks rebuilds its rows each time its tab is enabled: a row that goes before the
    // press is looked for again while the step is still the active one.
    while (true) {
        co_await engine::Until([list] { return !list || FirstRow(*list) != nullptr; });
        if (!machine || !list) co_return;
        engine::GameObject* row = FirstRow(*list);
        troopButton = row->GetComponent<engine::widgets::Button>();
        if (!troopButton) {
            Missing("button on the first troop row");
            co_return;
        }
        if (auto* drag = row->GetComponent<engine::widgets::DragScrollView>())
            drag->SetEnabled(false);
        HookPress(*troopButton);
        Finish();
        const engine::Ref<engine::GameObject> hooked(row);
        co_await engine::Until([this, machine, hooked] {
            return !machine || pressed_ || !hooked || hooked->IsPendingDestroy();
        });
        if (!machine || pressed_ || fsm().activeState() != &state()) co_return;
    }
}

void GetTroopButton::AfterPress() {
    pressed_ = true;
    RemoveListeners();
}

}  // namespace zolt
