// `CountBadge`: what the counting badges of the main screen share (the quests button's, the
// alliance gifts'): a count below 1 fades the badge out in 0.3 s; any other fades it in and shows
// the count, and a count above the last one shown pulses it (its scale grows by 0.7 and back,
// twice, then it is set back to 1; a new pulse replaces one still playing, so growth never adds
// up). Main thread only; the holder and the label may be absent.
#pragma once

#include "engine/Tween.h"

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
}

class CountBadge {
public:
    static void Update(engine::GameObject* holder, engine::widgets::Label* label, int count,
                       int lastCount, engine::Tween& pulse);
};

}  // namespace zolt
