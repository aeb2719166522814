/*
 * Builds the slot rows on enabling and destroys them on disabling, so the locks follow the
 * unlocked count read at that moment. Refresh clears the grid before filling it, so calling it
 * again while shown does not double the rows.
 */
#include "marches/UIMarchPresetsList.h"

#include "core/Game.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "marches/UIMarchPresetItem.h"

#include <string>
#include <vector>

namespace zolt {

void UIMarchPresetsList::OnEnable() { Refresh(); }

void UIMarchPresetsList::OnDisable() { RemoveRows(); }

void UIMarchPresetsList::RemoveRows() {
    if (!grid) return;
    for (engine::GameObject* row : grid->GetChildList()) engine::Object::Destroy(row);
}

void UIMarchPresetsList::Refresh() {
    RemoveRows();
    if (!grid || !marchPresetPrefab) return;
    const auto& requirements = Game::Instance().Requirements;
    // Without requirements the count is 0 and every slot is locked. With a count of 3, slots 1 to
    // 3 are open and slot 4 is the first locked one.
    const std::int32_t unlocked =
        requirements ? requirements->ResearchRequirements().GetUnlockedMarchPresets() : 0;
    for (std::int32_t slot = 1; slot <= maxPresets; ++slot) {
        engine::GameObject* row = marchPresetPrefab(grid->gameObject());
        if (!row) continue;
        row->SetName("preset_" + std::to_string(slot));
        if (auto* item = row->GetComponent<UIMarchPresetItem>()) item->Set(slot, slot > unlocked);
    }
    grid->Reposition();
}

}  // namespace zolt
