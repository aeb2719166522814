// `UIPushSettingsItem`: one row of the push-notification settings: the kind's title and three
// toggles in one exclusive group (numbered with the item id): off, text only, text and sound.
// `Set` shows the item's value; any toggle's change writes the new value into the item itself
// (`Game.PushSettings` holds the same object), marking it modified. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <memory>
#include <string>

namespace zolt {

class PushSettingsItem;

class UIPushSettingsItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Toggle> offToggle;
    engine::Ref<engine::widgets::Toggle> textToggle;
    engine::Ref<engine::widgets::Toggle> textAndSoundToggle;
    std::shared_ptr<PushSettingsItem> PushSettingItem;

    // The description is not shown.
    void Set(std::shared_ptr<PushSettingsItem> item, const std::string& title,
             const std::string& description);
    void ToggleSettingsChanged();
};

}  // namespace zolt
