// `UIPushSettingsCategory`: one section of the push-notification settings (beside its
// `CollapsableGridHeader`): the category's title, the grid of its rows (one `UIPushSettingsItem`
// per item, made from `rowTemplate` while the section is expanded) and the first and last row
// shown. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"

#include <memory>
#include <string>
#include <vector>

namespace zolt {

class PushSettingsItem;

class UIPushSettingsCategory : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Grid> grid;
    engine::ObjectTemplate rowTemplate;
    // The rows' left and right edges follow it.
    engine::Ref<engine::GameObject> scrollView;
    std::vector<std::shared_ptr<PushSettingsItem>> items;
    engine::Ref<engine::GameObject> FirstRow;
    engine::Ref<engine::GameObject> LastRow;

    void Set(std::vector<std::shared_ptr<PushSettingsItem>> categoryItems,
             const std::string& title);
    // A row per item, titled by the term "PushTitle" + its id; then the grid repositions.
    void AddItems();
    // Every row destroyed; then the grid repositions.
    void ClearItems();
};

}  // namespace zolt
