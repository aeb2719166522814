// `UIMarchPresetItem`: one slot of the march presets list: the saved preset's name (escaped) or
// the term MarchPresetNotSet, a lock on a slot the research has not opened yet. A click opens an
// open slot in the troop selection's preset editing mode; on a locked one it asks whether to go to
// the University. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class UIMarchPresetItem : public engine::Component {
public:
    static constexpr std::int32_t kUniversity = 11;

    engine::Ref<engine::widgets::Sprite> lockedIndicator;
    engine::Ref<engine::widgets::Sprite> activeIndicator;
    engine::Ref<engine::widgets::Label> presetName;
    std::int32_t slotIndex = 0;
    bool isLocked = false;

    void Set(std::int32_t slot, bool locked);
    void OnOpenPresetClick();
    // The saved preset's name as written, or the term MarchPresetNotSet.
    std::string GetMarchPresetName() const;

private:
    void AskForUniversity();
};

}  // namespace zolt
