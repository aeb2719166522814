// `UIPromoPackItemListing`: one offered row of a promotional pack view: icon, name and multiplier
// in the pack's listing colour, and a separator under it. `SetLeftSide` / `SetRightSide` serve the
// two columns of the subscription promotion: with an id of 0 or more the icon is the perk's (when
// `isPerk`) or the bonus type's, in its atlas of the texture handler, otherwise the given sprite. Names are escaped for the labels'
// markup. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <string>

namespace zolt {

class UIPromoPackItemListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> itemIcon;
    engine::Ref<engine::widgets::Label> itemName, itemMultiplier;
    engine::Ref<engine::GameObject> separator;

    // The multiplier shows as multiplier + " x".
    void Set(const std::string& icon, const std::string& name, const std::string& multiplier,
             engine::Color textColor);
    // The multiplier shows as "{value} {sign}".
    void SetLeftSide(std::int32_t id, bool isPerk, const std::string& icon,
                     const std::string& name, const std::string& multiplierValue,
                     const std::string& multiplierSign, engine::Color textColor);
    void SetRightSide(std::int32_t id, bool isPerk, const std::string& icon,
                      const std::string& name, const std::string& multiplier,
                      engine::Color textColor);

private:
    void Fill(const std::string& name, const std::string& multiplier, engine::Color textColor);
    void SetIcon(std::int32_t id, bool isPerk, const std::string& icon);
};

}  // namespace zolt
