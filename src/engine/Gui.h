// `Gui`: the state of the immediate-mode GUI pass that runs late in each frame (`LateUpdate`):
// `enabled` is the flag its controls read to take input. The tutorials' graphs switch it through
// their state machines (`FsmAction::OnGUI`). Main thread only.
#pragma once

namespace zolt::engine {

class Gui {
public:
    static inline bool enabled = true;
};

}  // namespace zolt::engine
