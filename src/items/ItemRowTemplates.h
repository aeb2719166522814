// `ItemRowTemplates`: the item lists' row templates, built in code (the scene editor's role): the
// owned-item row and the store row that the speed-up and resource items windows share, the
// content sub-row of a chest ("Amount", "Label" and "Icon"), the speed-up window's free
// speed-up row (a `UIItem` without an item, one button) and its video row (`UIVideoAdItem`).
// Each builds one new row as the last child of the given parent, with a widget of the row's
// height, and returns it. `resourcePackRowPrefab` is the one the chests fill their sub-rows
// from; the items window may hand its own. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "ui/SceneTemplate.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
}
class UIItem;

class ItemRowTemplates {
public:
    static constexpr int kRowHeight = 160;
    static constexpr int kSubRowHeight = 55;

    static engine::GameObject* MyItemRow(engine::GameObject& parent);
    // The items window's store row: the owned count beside the price.
    static engine::GameObject* StoreItemRow(engine::GameObject& parent);
    // The store row of the lists that buy and use at once: no owned count.
    static engine::GameObject* BuyAndUseRow(engine::GameObject& parent);
    static engine::GameObject* ResourcePackRow(engine::GameObject& parent);
    static engine::GameObject* FreeSpeedUpRow(engine::GameObject& parent);
    static engine::GameObject* VideoRow(engine::GameObject& parent);

    static inline SceneTemplate resourcePackRowPrefab = &ResourcePackRow;

    // The item scene's building blocks: a component on a new child, and a tappable button (its
    // sprite, collider and button) on a new child.
    template <typename T>
    static T* Add(engine::GameObject& parent, const char* name) {
        return parent.AddChild(name).AddComponent<T>();
    }
    static engine::widgets::Button* ButtonOn(engine::GameObject& parent, const char* name);
    // The same with its caption ("Label", showing `caption`; the row's code may set it later).
    static engine::widgets::Button* CaptionedButton(engine::GameObject& parent, const char* name,
                                                    std::string caption = {});
    // The parts every item row has, on the row's object: texts, icon, value labels, the info
    // button (hidden), the extra items' grid.
    static void ItemRowParts(UIItem& row);
    // A new child with a widget of the row's height.
    static engine::GameObject& RowObject(engine::GameObject& parent, const char* name, int height);
};

}  // namespace zolt
