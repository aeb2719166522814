// `UICityTile`: the widget of one of the city's 53 tiles, on the tile root's child "Collider"
// (beside the tile's button and window button). The tile root (`tile`, whose place in
// `GameManager.cityTiles` is the tile id) carries the tag "Urban" or "Rural" and the children
// "Texture" (the walls picture), "Level" (the level plate, with its "Label") and "Indicator
// Sprite" (the state marker).
//
// A tile is empty (`SetTileEmpty`: the "_empty" picture, a tap opens the construct-building menu)
// or shows a building (`DrawBuilding`, the drawing of `GameManager.SetBuildingTile`: the picture
// by kind and level, the level plate, and, once finished, the name; under construction the
// scaffold; a tap opens the building details window). A tap first makes the tile the hub's
// active tile (`OnClick` runs before the button's own actions), so the window that opens finds
// it. The free speed-up button, when the tile has one, finishes the construction on the tile free.
//
// Main thread only. Widgets the scene leaves unset are skipped.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class Building;
class UIWindowButton;

class UICityTile : public engine::Component,
                   public engine::widgets::EventReceiver,
                   public engine::widgets::Describable,
                   public OnClickHandler {
public:
    static constexpr const char* kEmptySprite = "_empty";

    engine::Ref<engine::widgets::Sprite> buildingIcon;
    engine::Ref<engine::widgets::Widget> indicatorSprite;
    engine::Ref<engine::GameObject> tile;
    engine::Ref<engine::widgets::Button> uiButton;
    engine::Ref<engine::GameObject> level;
    engine::Ref<engine::GameObject> scaffoldFx;
    engine::Ref<UIWindowButton> windowButton;
    engine::Ref<engine::GameObject> animator;
    engine::Ref<engine::widgets::Label> buildingName;
    engine::Ref<engine::GameObject> nameHolder;
    engine::Ref<engine::widgets::Button> freeUpgradeButton;
    std::shared_ptr<Building> activeBuilding;
    std::int32_t tileId = -1;

    // The picture of a building: its kind's id in lower case and the level's step: "_1" below 5,
    // "_2" to 9, "_3" to 14, "_4" to 19, "_5" at 20, "_6" above.
    static std::string SpriteName(const Building& building);
    static const char* LevelSuffix(std::int32_t level);

    // The first tile widget under a tile root (inactive ones included), or null.
    static UICityTile* Of(const engine::GameObject& tileRoot);

    void OnClick(const engine::widgets::PointerEvent& e) override;
    void SetTileEmpty();
    // See the file comment; `force` keeps the scaffold over a finished building.
    void DrawBuilding(const std::shared_ptr<Building>& building, bool isFinished, bool force);
    void SetFreeButton(bool status);
    void OnFreeButtonClicked();

    // ` [city tile 12]`.
    void Describe(std::string& line) const override;

private:
    // The tile's place in `GameManager.cityTiles`; -1 when it is none of them.
    std::int32_t FindTileId() const;
};

}  // namespace zolt
