#include "heroes/EquipmentItemsReceivedModal.h"

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/UIHeroItems.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIModal.h"

namespace zolt {

void EquipmentItemsReceivedModal::ShowItems(const HeroHooks::EquipmentReceived& equipmentItems) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    for (const auto& [definition, amount] : equipmentItems) {
        if (!definition || !grid || !rowTemplate) continue;
        engine::GameObject* object = rowTemplate(grid->gameObject());
        auto* row = object ? object->GetComponent<UIDisplayAmountItem>() : nullptr;
        if (!row) continue;
        row->SetItem(definition->DisplayName(), Utils::FormatNumber(amount),
                     UIHeroItems::GetIconEquipmentSprite(UIHeroItems::SpriteKeyOf(definition->ItemType),
                                                         definition.get(), true),
                     UIHeroItems::GetIconBackgroundSprite(definition.get(), true), {});
        Utils::StretchWidget(object->GetComponent<engine::widgets::Widget>(),
                             scrollView ? &scrollView->gameObject() : &grid->gameObject(), 24, -24);
    }
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    UIModal::Show(&gameObject(), 0);
}

}  // namespace zolt
