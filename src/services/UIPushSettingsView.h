// `UIPushSettingsView`: the push-notification settings window. Shown, it lists the player's items
// (`Game.PushSettings`, the same objects) in one section per category in the order the
// categories first occur: each section made from `sectionTemplate` (an object carrying a
// `CollapsableGridHeader` and a `UIPushSettingsCategory`) under the table, spanning the scroll
// view, each below the one before; the first expanded, the others collapsed. At the end of the
// frame the list is scrolled to its start. Whenever every section is collapsed the table is laid
// out again from the top.
//
// Hidden (unless the application is quitting), it removes its sections and, once it has shown
// items, sends every item the player ever changed since the items were built
// (`GameManager::ChangePushNotificationSettings`), also when there is none; a refused request
// changes nothing and the next hiding sends them again. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"

#include <memory>
#include <vector>

namespace zolt {

class PushSettingsItem;

class UIPushSettingsView : public engine::Component {
public:
    static constexpr int kSectionGap = -10;

    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Table> table;
    engine::ObjectTemplate sectionTemplate;
    std::vector<engine::Ref<engine::GameObject>> sections;
    std::vector<std::shared_ptr<PushSettingsItem>> items;

    void RefreshAnchors();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Display(std::vector<std::shared_ptr<PushSettingsItem>> shown);
    void RemoveSections();
    bool shownItems_ = false;
};

}  // namespace zolt
