// `UITroopsTabContent`: the barracks tab of the building details window. Enabled, it builds the
// hub's barracks list; disabled, it clears it. Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt {

class UITroopsTabContent : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
