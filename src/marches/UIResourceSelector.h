// `UIResourceSelector`: one resource's row of the send-resources window: its name, a slider, a
// number entry and the icon. The slider chooses a share of the selector's limit (the smaller of
// the player's amount and the window's gross limit); the entry shows the amount and, once
// submitted, moves the slider. Every change of the amount reports to the window
// (`UISendResources.UpdateResources`). Shown again, the selector starts at 0. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

class UISendResources;

class UIResourceSelector : public engine::Component {
public:
    // The resource ids of `Resource`.
    enum class ResourceTypes : std::int32_t { Stone = 1, Wood = 2, Iron = 3, Food = 4, Silver = 5 };

    engine::Ref<engine::widgets::Label> resourceName;
    engine::Ref<engine::widgets::Slider> slider;
    engine::Ref<engine::widgets::Input> input;
    engine::Ref<engine::widgets::Sprite> resourceIcon;
    engine::Ref<engine::widgets::Sprite> sliderBackground;
    engine::Ref<engine::widgets::Sprite> sliderThumb;
    ResourceTypes resourceType = ResourceTypes::Stone;
    std::int32_t amount = 0;
    engine::Ref<UISendResources> sendResources;

    // The smaller of the player's amount of the resource and the window's gross limit.
    std::int32_t maxResources() const;
    // Moves the slider to `value` and takes the amount from it, as a drag does.
    void MoveSlider(float value);
    // Sets the amount the window chose: the entry shows it and the slider stands at its share,
    // without reading the amount back from the slider's position.
    void ShowAmount(std::int32_t newAmount);

    // The entry's whole number with its group separators left out; none when it is not one.
    static std::optional<std::uint64_t> ParseEntry(std::string_view text);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnSliderChange();
    void OnEntryChange();
    void OnEntrySubmit();
    void UpdateSliderState();

    bool attached_ = false;
    bool entryCheckOff_ = false;
    bool quiet_ = false;
    std::optional<std::int32_t> submitted_;  // the entry's amount while its submit moves the slider
};

}  // namespace zolt
