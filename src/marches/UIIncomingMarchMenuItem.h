// `UIIncomingMarchMenuItem`: one row of the watchtower's list of marches heading for the player:
// where the march goes (the castle or the wonder, another tile, or, for a gathering march, the
// tile the player's own march is heading for: a collision course), when it set out (local date
// and time) and its kind's icon. A tap opens the march's details window, or, on a collision
// course, only goes to the player's own march on the map. Fields are set where the scene is
// built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <memory>

namespace zolt {

class IncomingMarch;
class UIWindowButton;

class UIIncomingMarchMenuItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> description;
    engine::Ref<engine::widgets::Label> time;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Button> button;
    engine::Ref<UIWindowButton> windowButton;

    void Set(std::shared_ptr<IncomingMarch> incomingMarch);
    // The row's record to the details window (the button's click in the row's layout).
    void OnClick();
    // A collision course's tap: the map at the player's own march to the same tile, now; nothing
    // without one.
    void GoToMarch();

    bool isCollisionCourse() const { return collision_; }
    const std::shared_ptr<IncomingMarch>& incomingMarch() const { return march_; }

    // The row's icon for a kind; none leaves it as it is.
    static const char* IconOf(int marchType);

private:
    std::shared_ptr<IncomingMarch> march_;
    bool collision_ = false;
};

}  // namespace zolt
