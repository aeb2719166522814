// `LayoutArranger`: named placements of its object, set in the scene. `DemoTest(name)` moves the
// object to the stored local position of the first layout of that title (exact comparison); a
// name no layout bears is logged as an error and leaves the object where it is. The stored
// anchors travel with a layout and are not applied. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/widgets/AnchoredRect.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolt {

struct TransformData {
    engine::Vector3 Position{};
    engine::widgets::AnchorPoint LeftAnchor;
    engine::widgets::AnchorPoint RightAnchor;
    engine::widgets::AnchorPoint BottomAnchor;
    engine::widgets::AnchorPoint TopAnchor;
};

struct DataObject {
    std::string Title;
    TransformData ObjectTransform;
};

class LayoutArranger : public engine::Component {
public:
    std::vector<DataObject> Layouts;

    void DemoTest(std::string_view layoutName);
};

}  // namespace zolt
