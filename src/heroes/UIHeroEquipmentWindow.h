// `UIHeroEquipmentWindow`: the equipment window (`uiScripts.uiHeroEquipmentWindow`), the owned
// pieces that fit one paper-doll slot, worn first. Opened from a slot button it begins the edit
// of that slot; disabled outside preset editing it commits the edit (at most one request). In
// preset editing it lists the pieces for the preset slot's unsaved edit and sends nothing.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace engine::widgets

class UIHeroEquipmentWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::widgets::Sprite> headerIcon;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> emptyList;
    // One row (with its `UIHeroEquipmentListing`), made as the last child of the grid.
    engine::ObjectTemplate rowTemplate;

    bool _isPreset = false;
    std::int32_t _presetSlot = 0;
    std::int32_t _slotId = 1;
    std::string _itemType;

    // The scene's window; null without one.
    static UIHeroEquipmentWindow* Instance();

    void ShowAvailableEquipment(std::string_view itemType, std::int32_t slotId,
                                bool checkInitialState, bool showWindow, bool isPreset,
                                std::int32_t presetSlot);

protected:
    void OnDisable() override;
};

}  // namespace zolt
