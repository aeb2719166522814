// `UIKingdomView`: marks the 2D kingdom view as the active view while it is enabled, and swaps the
// main interface's gold button for the quick map-search button: enabled, the view's panel is the
// hub's `activeView`, the gold button hidden, the search button shown and its popup hidden;
// disabled, the gold button comes back and (while the hub lives) the search button and popup go.
// On the view's panel, which it takes when it wakes. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Panel.h"

namespace zolt {

class UIKingdomView : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> kingdomPanel;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
