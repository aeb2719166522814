// `UIAllianceStoreBuyOverlay`: a buy overlay of the alliance store's own, with the item's icon,
// name, description, unit and total price, an amount slider, a typed amount, less and more and a
// get button. `ShowBuyItemOverlay` opens it; the store rows use the shared buy overlay instead, so
// nothing in the client opens this one yet.
//
// The amount runs from 1 to what the player's points buy (`Game.AlliancePoints` over the price;
// 0 for a price of 0). Points below the price disable the controls and show the unit price in
// red and bold. A purchase answered 500 or 0 (not sent, or cut off) shows the error toast; any
// other answer rebuilds the store's rows, closes the overlay and shows the confirmation. Main
// thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Callbacks.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zolt {

namespace engine::widgets {
class Button;
class Input;
class Label;
class Slider;
class Sprite;
}  // namespace engine::widgets

class Item;
class UIAllianceStore;

class UIAllianceStoreBuyOverlay : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> descriptionLabel;
    engine::Ref<engine::widgets::Label> unitPriceLabel;
    engine::Ref<engine::widgets::Label> totalPriceLabel;
    engine::Ref<engine::widgets::Slider> slider;
    engine::Ref<engine::widgets::Input> amountInput;
    engine::Ref<engine::widgets::Button> lessButton;
    engine::Ref<engine::widgets::Button> moreButton;
    engine::Ref<engine::widgets::Button> getButton;
    engine::Ref<UIAllianceStore> store;

    std::shared_ptr<Item> item;
    std::uint32_t maxAmount = 0;
    std::uint32_t amount = 0;

    void ShowBuyItemOverlay(std::shared_ptr<Item> storeItem);
    void Less();
    void More();
    // The slider moved (or was set).
    void SetSlider();
    // The typed amount changed: cleaned and kept within 1 and the maximum.
    void CheckSliderInput();
    // The typed amount submitted: the slider follows it.
    void SetSliderInput();
    void GetItem();

protected:
    void Start() override;

private:
    void AttachInputChange();
    void ToggleOverlay();
    engine::Routine IGetItem();

    std::optional<engine::widgets::CallbackId> inputChange_;
};

}  // namespace zolt
