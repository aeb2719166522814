// `CheckCamera`: four references of a zoomable scroll view, kept for the scene; it does nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Panel;
class ScrollView;
}  // namespace engine::widgets

class CheckCamera : public engine::Component {
public:
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<engine::GameObject> zoomCamera;
    engine::Ref<engine::widgets::Panel> scrollPanel;
};

}  // namespace zolt
