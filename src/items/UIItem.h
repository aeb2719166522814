// `UIItem`: the row that shows one `Item` in every item list (the items, show-items, speed-up and
// resource item windows, the amount choosers' previews, the black market). The item record fills
// the row's labels, icon and buttons (`Item::SetItemFor...`); the row offers the display
// operations those fillings call. Every control is optional: a row template without one is
// filled without it.
//
// The multi speed-up button: after one unit of a speed-up was used from a row (`lastUsedItem`,
// one value for all rows, forgotten whenever any row is disabled), the owned row of that item in
// the speed-up window offers to use as many more units at once as fit into the time the timer has
// left beyond its free speed-up, less one, and never more than owned less one.
//
// Main thread only, like every widget.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class Item;
class QueueTimer;

class UIItem : public engine::Component {
public:
    // How the big value label reads its value.
    enum class ItemBonusKind : std::int32_t { Kilo = 0, Time = 1, Percent = 2 };

    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> description;
    engine::Ref<engine::widgets::Label> amount;  // owned (or preview) amount line
    engine::Ref<engine::widgets::Button> useButton;
    engine::Ref<engine::widgets::Button> purchaseButton;
    engine::Ref<engine::widgets::Button> infoButton;
    engine::Ref<engine::widgets::Button> goToStoreButton;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Sprite> iconBackground;
    engine::Ref<engine::widgets::Label> specialLabel;     // the small corner value
    engine::Ref<engine::widgets::Label> specialLabelBig;  // the large value
    engine::Ref<engine::widgets::Label> itemCost;         // the gold price
    engine::Ref<engine::GameObject> extraItemsContainer;  // sub-rows (a chest's contents)
    engine::Ref<engine::widgets::Button> multiSpeedUpButton;
    engine::Ref<engine::widgets::Label> multiSpeedUpLabel;
    std::int32_t multipleUseCount = 0;  // the units the multi speed-up button uses

    // The record shown, set by the fillings.
    std::shared_ptr<zolt::Item> Item;
    // The running timer a use from this row speeds up (the speed-up window's rows); else none.
    std::shared_ptr<QueueTimer> Timer;
    // The item last used with a single use from any row; empty when none is remembered.
    static inline std::string lastUsedItem;

    // The row widget's height when the row woke (0 without a widget on the row's object).
    std::int32_t InitialHeight() const { return initialHeight_; }

    // --- display operations
    // Shows or hides the use button, hides the multi speed-up button with its click unbound,
    // then offers it again when it applies (`SetupMultipleUse`). Nothing without a use button.
    void SetUseButtonState(bool on);
    // Offers the multi speed-up button for the item just used on the speed-up window's timer.
    void SetupMultipleUse();
    void SetBuyButtonState(bool on);
    void SetInfoButtonState(bool on);
    // On: the go-to-store button replaces the info, purchase and use buttons; off: the reverse.
    void SetGoToStore(bool on);
    // Shows the corner label with the text.
    void SetSpecialLabel(std::string text);
    // Shows the big label: "value%", the short friendly time of `value` seconds, or the value in
    // thousands units.
    void SetSpecialLabelBig(std::uint32_t value, ItemBonusKind kind);
    // While the row is active: the icon becomes x by y at the end of the frame.
    void SetIconSize(std::int32_t x, std::int32_t y);
    // Hides the amount line.
    void SetSmallLayout();

    // --- actions
    // The multi speed-up button: `multipleUseCount` units of the item on the row's timer, and
    // the remembered item forgotten.
    void UseMultiSpeedUp();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ResizeIcon(std::int32_t x, std::int32_t y);

    std::int32_t initialHeight_ = 0;
};

}  // namespace zolt
