// `UIMoreItemsSlider`: the amount picker of the item windows: a slider with minus and plus, a
// typed amount and one action button, in one of four kinds: buying for gold, buying for alliance
// points, using owned items, and choosing an amount that items cover (the amount choosers). The
// amount kind has two ranges: up to what the owned items give (`maxValueItems`), then, once the
// player goes beyond it, up to what owned items and gold give (`maxValueGold`); its amounts are
// rounded up to multiples of 500 unless `dontUseBigUnitFormat`.
//
// Every change of the slider's value, by a drag or by code, recomputes the selected amount at
// once (while the slider is active and enabled, and not from inside that recomputation), shows it
// in the input and raises `OnSliderChanged`. A maximum of 0 disables the action and minus buttons
// and freezes the slider; typed text that is not a number becomes "0". Main thread only.
#pragma once

#include "core/ChangeEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class Item;

class UIMoreItemsSlider : public engine::Component {
public:
    enum class Kind : std::int32_t { buyStore = 0, buyAlliance = 1, use = 2, amount = 3 };
    using ButtonAction = std::function<void(std::uint32_t amount)>;

    // --- controls
    engine::Ref<engine::widgets::Button> getItemButton;
    engine::Ref<engine::widgets::Sprite> getItemButtonBackground;
    engine::Ref<engine::widgets::Slider> slider;
    engine::Ref<engine::widgets::Button> minusButton;
    engine::Ref<engine::widgets::Button> plusButton;
    engine::Ref<engine::widgets::Input> valueInput;
    engine::Ref<engine::widgets::Label> buttonGetLabel;
    // The item layout of buying and using, and the unit price block.
    engine::Ref<engine::widgets::Sprite> iconA;
    engine::Ref<engine::widgets::Label> itemNameA;
    engine::Ref<engine::widgets::Label> descriptionLabelA;
    engine::Ref<engine::GameObject> costItemParent;
    engine::Ref<engine::widgets::Sprite> costIcon;
    engine::Ref<engine::widgets::Label> unitCostLabel;
    // The amount layout and the opener's amount.
    engine::Ref<engine::widgets::Sprite> iconQ;
    engine::Ref<engine::widgets::Label> itemNameQ;
    engine::Ref<engine::widgets::Label> descriptionLabelQ;
    engine::Ref<engine::GameObject> previewPresetParent;
    engine::Ref<engine::widgets::Label> presetLabelTitle;
    engine::Ref<engine::widgets::Label> presetLabelValue;
    engine::Ref<engine::widgets::Label> extraDetailsLabel;  // what to choose
    // The total price block.
    engine::Ref<engine::GameObject> totalCostParent;
    engine::Ref<engine::widgets::Sprite> totalCostIcon;
    engine::Ref<engine::widgets::Label> totalCostLabel;

    // Raised with the selected amount whenever it is recomputed.
    ChangeEvent<std::uint32_t> OnSliderChanged;

    Kind kind = Kind::buyStore;
    ButtonAction onButtonAction;
    // Minus in the amount kind: the chooser asks for a smaller proposal by the step.
    ButtonAction onMinusAction;

    std::uint32_t totalCost = 10;
    std::uint32_t maxValue = 10;       // the slider's current top
    std::uint32_t maxValueGold = 10;   // the top of the gold range
    std::uint32_t maxValueItems = 10;  // the top of the owned-items range
    std::uint32_t unitCost = 0;
    std::uint32_t selectedAmount = 0;
    std::uint32_t quantityIncrementValue = 0;  // plus and minus in the amount kind
    std::uint32_t storeSumQuantity = 0;        // what the store may add; 0: no such limit
    bool dontUseBigUnitFormat = false;
    bool needsCheckSlider = false;  // the next search answer re-places the slider

    // --- set-up
    void SetAsBuy(ButtonAction action, bool fromAlliance, const Item& item, std::uint32_t maxValue);
    void SetAsUse(ButtonAction action, const Item& item, std::uint32_t maxValue);
    // Returns the starting amount.
    std::uint32_t SetAsQuantity(ButtonAction action, const std::string& itemSpriteName,
                                const std::string& itemTitle, const std::string& description,
                                std::uint32_t presetQuantity, std::uint32_t maxValueItems,
                                std::uint32_t maxValueGold, std::uint32_t storeSumQuantity,
                                bool dontUseBigUnitFormat);
    std::uint32_t SetSliderInitialValues(std::uint32_t amount, std::uint32_t maxValueItems,
                                         std::uint32_t maxValueGold);
    void Setup(Kind kind, ButtonAction action, const std::string& costSprite,
               std::uint32_t itemCost);
    void HandleButton(std::uint32_t cost);
    // The amount chooser's answer after a search: the price and the total it covers.
    void UpdateResults(std::uint32_t overflowValue, std::uint32_t TotalCost,
                       std::uint32_t totalQuantity);
    // Rounded up to the unit (500, or 1 with `dontUseBigUnitFormat`); values beyond the signed
    // 32-bit range are taken at its top.
    std::uint32_t FormatToBigUnit(double value) const;

    // --- control callbacks
    void SliderValueChanged();
    void SliderDragFinished();
    void CheckSliderInput();
    void SetSliderFromInput();
    void OnMinusClick();
    void OnPlusClick();
    void OnButtonClick();
    void SetMaxLimit(double inputValue);

    static constexpr engine::Color kCostColor{216 / 255.0f, 111 / 255.0f, 35 / 255.0f, 1};
    static constexpr engine::Color kNoCostColor{70 / 255.0f, 141 / 255.0f, 144 / 255.0f, 1};

    // The input's text as an amount: a whole number with the culture's group separators, else a
    // number truncated, else 0 (negative: 0; beyond the unsigned range: its top).
    static std::uint32_t ReadAmount(std::string_view text);

protected:
    void Start() override;

private:
    bool IsBuying() const { return kind == Kind::buyStore || kind == Kind::buyAlliance; }
    // A tenth of `value`, rounded up to the unit.
    std::uint32_t StepOf(std::uint32_t value) const;
    void SetItemLayout(const Item& item);
    void SetSlider(float value);
    float SliderValue() const;
    void ShowInput(std::string text);
    void Wire();

    bool wired_ = false;
    bool amountStart_ = false;         // the starting values of the amount kind
    bool inputCheckDetached_ = false;  // while the typed amount places the slider
    bool setUp_ = false;
    bool inSliderChange_ = false;
};

}  // namespace zolt
