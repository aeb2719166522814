// `UIMarchPresetName`: the counter beside the preset name field of the troop selection: the
// name's length in characters, then "/15". Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Input;
class Label;
}  // namespace engine::widgets

class UIMarchPresetName : public engine::Component {
public:
    // The longest name the field takes.
    static constexpr std::int32_t kLimit = 15;

    engine::Ref<engine::widgets::Input> inputBox;
    engine::Ref<engine::widgets::Label> charsLeftLabel;

    void UpdateCharsLeftLabel();
    // Bound to the field's change.
    void OnValueChanged();

    // The counter's text for a name.
    static std::string CounterText(std::string_view name);

protected:
    void OnEnable() override;
};

}  // namespace zolt
