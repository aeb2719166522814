// `UITileBonusDisplay`: a small display of the landmark bonus that the player's own castle tile
// gets, refreshed each time it is shown (at the end of that frame, once the castle's position of
// the frame is settled); hidden without a player or a landmark near the castle, and from each
// showing until then. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"

namespace zolt {

class UITileBonusDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> bonus;
    engine::Ref<engine::GameObject> displayElements;

    // The display under `parent`, its elements hidden until a bonus is found.
    static UITileBonusDisplay& Build(engine::GameObject& parent);

protected:
    void OnEnable() override;

private:
    engine::Routine Refresh(engine::Vector2 castle);
};

}  // namespace zolt
