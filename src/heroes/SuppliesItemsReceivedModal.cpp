#include "heroes/SuppliesItemsReceivedModal.h"

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesRules.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIModal.h"

namespace zolt {

void SuppliesItemsReceivedModal::ShowItems(const HeroHooks::SuppliesReceived& items) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    for (const auto& [definition, amount] : items) {
        if (!definition || !grid || !rowTemplate) continue;
        engine::GameObject* object = rowTemplate(grid->gameObject());
        auto* row = object ? object->GetComponent<UIDisplayAmountItem>() : nullptr;
        if (!row) continue;
        row->SetItem(supplies::KindName(definition->SuppliesId), Utils::FormatNumber(amount),
                     SuppliesIconTable::IconSprite(definition->SuppliesId),
                     SuppliesIconTable::BackgroundSprite(definition.get()), {});
        Utils::StretchWidget(object->GetComponent<engine::widgets::Widget>(),
                             scrollView ? &scrollView->gameObject() : &grid->gameObject(), 24, -24);
    }
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    UIModal::Show(&gameObject(), 0);
}

}  // namespace zolt
