/*
 * Shows one item's value as three toggles and writes a change straight back into that item. The
 * value is the index of the toggle that is on, and both methods rely on that numbering.
 */
#include "services/UIPushSettingsItem.h"

#include "services/PushSettingsItem.h"

#include <utility>

namespace zolt {

namespace {

bool On(const engine::Ref<engine::widgets::Toggle>& toggle) {
    return toggle && toggle->value();
}

}  // namespace

void UIPushSettingsItem::Set(std::shared_ptr<PushSettingsItem> item, const std::string& title,
                             const std::string&) {
    PushSettingItem = std::move(item);
    if (!PushSettingItem) return;
    if (titleLabel) titleLabel->SetText(title);
    const int group = static_cast<int>(PushSettingItem->ItemId);
    const engine::Ref<UIPushSettingsItem> self(this);
    const std::int32_t value = PushSettingItem->Value;
    const engine::Ref<engine::widgets::Toggle> toggles[] = {offToggle, textToggle,
                                                            textAndSoundToggle};
    for (std::int32_t shown = 0; shown < 3; ++shown) {
        engine::widgets::Toggle* toggle = toggles[shown].get();
        if (!toggle) continue;
        toggle->SetGroup(group);
        toggle->Set(shown == value, false);
        toggle->onChange.Set([self] {
            if (self) self->ToggleSettingsChanged();
        });
    }
}

void UIPushSettingsItem::ToggleSettingsChanged() {
    if (!PushSettingItem) return;
    // The off toggle needs no reading: with neither of the other two on the sum is 0; text alone
    // gives 1 and text with sound 0 + 2 = 2, the indexes `Set` uses in `toggles`.
    PushSettingItem->UpdateValue((On(textToggle) ? 1 : 0) + 2 * (On(textAndSoundToggle) ? 1 : 0));
}

}  // namespace zolt
