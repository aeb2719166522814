// `CropWidgetToFit`: scales the widget on its object uniformly until it covers its parent (the
// widget on the parent object, else the view of the panel there), keeping its aspect: with f the
// larger of the two ratios of parent to own size, the width and height become f times theirs,
// truncated to whole units. It fits in its first ten frame steps only (counted by `i`, which is
// never reset) and does nothing while either side of its widget is 0. Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt {

class CropWidgetToFit : public engine::Component {
public:
    int i = 0;

protected:
    void Update() override;
};

}  // namespace zolt
