// `UsernameLabelTA`: a label of the game scene that shows the player's name. Before its first
// frame it starts `SetUsername`, which runs while the object is shown (hiding it ends the
// routine; showing it again starts it anew): whenever the player's record holds a name the label
// takes it, then it waits two seconds, so a new name shows at most two seconds after the new
// record is stored or the label is shown again. A record without a name leaves the label's text. The
// name is the player's own text: it is shown as written, never read as markup. The label is set
// by the scene and may be absent or destroyed. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace zolt {

namespace engine::widgets {
class Label;
}

class UsernameLabelTA : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> username;

    engine::Routine SetUsername();

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
};

}  // namespace zolt
