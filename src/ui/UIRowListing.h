// `UIRowListing`: a list row of two texts and an icon (report details, incoming-march details, the
// wonder's reinforcements). `Set` fills it; in a right-to-left language the left text goes through
// the localization package's right-to-left fix, the right one never (it holds numbers and names
// that read the same both ways). Texts are shown as given: callers escape player and server text.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <memory>
#include <string>

namespace zolt {

class UIRowListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> leftLabel;
    engine::Ref<engine::widgets::Label> rightLabel;
    engine::Ref<engine::widgets::Sprite> icon;

    void Set(std::string leftText, std::string rightText, std::string spriteName);
    // The icon's atlas is set before its sprite.
    void Set(std::string leftText, std::string rightText, std::string spriteName,
             std::shared_ptr<const engine::widgets::Atlas> atlas);
};

}  // namespace zolt
