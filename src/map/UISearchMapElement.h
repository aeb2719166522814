// `zolt::UISearchMapElement`: one searchable kind on the map-search popup (a canvas-UI button in
// the popup's horizontal scroll view). A tap first slides the scroll view so that the element is
// wholly on screen (by its overflow past the left or right screen edge, linearly over
// `autoScrollAnimTime`, in whole units), then raises `OnClick` with the element; an element
// already on screen raises it at once. The canvas and the scroll view are the nearest ones above
// it, found on first use. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/widgets/Callbacks.h"
#include "map/MapCacheResource.h"

#include <string>

namespace zolt {

namespace engine::canvas {
class Canvas;
class ScrollRect;
}  // namespace engine::canvas

class UISearchMapElement : public engine::Component {
public:
    MapCacheResource::ResourceType type = MapCacheResource::ResourceType::Empty;
    std::string descriptionLocalizeKey;
    engine::widgets::Callbacks<UISearchMapElement*> OnClick;
    float autoScrollAnimTime = 0.1f;

    void OnClickElement();

    // How far a box of screen x from `left` to `right` sticks out of the screen: negative past
    // the left edge, positive past the right one, 0 inside.
    static float ScreenOverflow(float left, float right);

private:
    void FindParents();

    engine::Ref<engine::canvas::Canvas> canvas_;
    engine::Ref<engine::canvas::ScrollRect> scrollRect_;
    bool parentsFound_ = false;
    engine::Tween slide_;
};

}  // namespace zolt
