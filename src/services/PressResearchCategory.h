// `PressResearchCategory`: points at the research category tab the research guide needs. With
// the research guide shown and a research other than none, the target is the child of `parent`
// named by the research's category: its button is hooked with the press pattern and the arrow
// shows at once, then it and the blockers are placed on the tab (no side anchors). With research
// none the research guide is hidden. Finishes. Main thread only.
#pragma once

#include "services/TutorialPointer.h"

namespace zolt {

class PressResearchCategory : public TutorialPointer {
protected:
    void OnEnter() override;
};

}  // namespace zolt
