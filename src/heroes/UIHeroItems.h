// `UIHeroItems` and `UIHeroItem`: the hero's paper doll and its seven slot buttons. The same doll
// serves the hero window (the worn equipment, with the figure's sprites), the preset rows (a
// preset slot's pieces: the saved preset's, else the unsaved edit's) and later the profile.
//
// A slot button is found by its scene name ("hi_" + item key, then the slot id unless it is 1)
// among every button under the doll's parent, inactive ones included; the first row of the slot
// table without its button stops the drawing. Before the research of the second accessory slot
// that slot shows the yellow lock and offers the university. A worn piece of no known set keeps
// its figure sprite hidden (one log line).
//
// Naming rules of the views: `GetSpriteName`, `GetIconEquipmentSprite`,
// `GetIconBackgroundSprite`, `LevelText`. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class EquipmentItemDefinition;
class EquipmentItemSprite;
class EquipmentItemState;

class UIHeroItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> itemIcon;
    engine::Ref<engine::widgets::Sprite> backgroundSprite;
    engine::Ref<engine::GameObject> levelHolder;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::GameObject> availableIcon;
    engine::Ref<engine::widgets::Sprite> lockedIcon;

    std::string itemType;
    std::int32_t SlotIndex = 1;
    bool isPreset = false;
    std::int32_t presetSlot = 0;
    bool isLocalPreset = false;
    bool isAvailableForUnlock = false;

    // Draws the slot and returns the piece it shows, or null; `animateEquip` is not used.
    std::shared_ptr<EquipmentItemState> SetItem(std::string_view type, bool preset,
                                                std::int32_t slotId, bool animateEquip,
                                                std::int32_t presetSlotIndex);
    // The second accessory slot before its research: yellow lock, the university offered.
    void SetAvailableForUnlock();
    // Locked and not clickable.
    void SetNotAvailable();
    void OnOpenEquipClick();
    void OnUnavailableItemClick();

private:
    void DrawPiece(const std::shared_ptr<EquipmentItemState>& piece, bool markAvailable);
    void SetClickable(bool on);
};

class UIHeroItems : public engine::Component {
public:
    static constexpr engine::Color defaultTint{1, 1, 1, 1};
    static constexpr engine::Color lockedTint{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color upgradeTint{0.6f, 1, 0.4f, 1};
    static constexpr engine::Color lockYellow{1, 1, 0, 1};

    // The slot buttons' parent and the figure's sprites ("eq_" names).
    engine::Ref<engine::GameObject> iconParent;
    engine::Ref<engine::GameObject> equipmentParent;

    // Fills the slot buttons under `parent`; outside preset editing the figure's sprites under
    // `figure` (when given) follow the worn pieces.
    static void SetupItemsPlaceHolders(engine::GameObject* parent, bool isPreset,
                                       std::int32_t presetSlot,
                                       engine::GameObject* figure = nullptr);
    // This doll: its buttons and figure, outside preset editing.
    void Refresh();

    // "hi_" + item key, then the slot id unless it is 1.
    static std::string SlotButtonName(std::string_view itemKey, std::int32_t slotId);
    // "eq_" + item key, then "_" and the element index unless it is 0.
    static std::string FigureSpriteName(std::string_view itemKey, std::int32_t elementIndex);
    static std::string GetSpriteName(const EquipmentItemSprite& spriteConfig,
                                     std::int32_t elementIndex, std::int32_t equipmentGroup);
    static std::string GetIconEquipmentSprite(std::string_view itemSpriteKey,
                                              const EquipmentItemDefinition* itemDefinition,
                                              bool cannotBeDefault);
    static std::string GetIconBackgroundSprite(const EquipmentItemDefinition* itemDefinition,
                                               bool cannotBeDefault);
    // The term Level, a space and the level, upper-cased.
    static std::string LevelText(std::int32_t level);
    // The sprite stem of an item key's slot row ("pants" for the gauntlets); the key itself
    // when no row has it.
    static std::string SpriteKeyOf(std::string_view itemKey);

protected:
    void OnEnable() override;

private:
    static void DrawFigure(engine::GameObject& figure, const EquipmentItemSprite& row,
                           const std::shared_ptr<EquipmentItemState>& piece);
};

}  // namespace zolt
