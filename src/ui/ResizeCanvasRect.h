// `ResizeCanvasRect`: sizes a canvas-UI rectangle (`canvasRect`) to the screen as the toolkit sees
// it. A measuring canvas (`dummyCanvas`, a screen-space canvas the engine lays out to the screen,
// inactive but while measured) is switched on; at the end of the frame its size times its scale,
// over the toolkit root's scale (`widgetRoot`), becomes the rectangle's size; at the end of the
// next frame the measuring canvas goes off again. It measures when it starts and on each
// `UpdateCanvas`; runs started close together each complete. A toolkit root at scale 0 leaves the
// rectangle as it was (logged). Missing references make it do nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace zolt {

namespace engine::canvas {
class RectTransform;
}

class ResizeCanvasRect : public engine::Component {
public:
    engine::Ref<engine::GameObject> widgetRoot;
    engine::Ref<engine::canvas::RectTransform> dummyCanvas;
    engine::Ref<engine::canvas::RectTransform> canvasRect;
    float scaleCanvas = 0;
    float scaleWidgets = 0;
    engine::Vector2 size{1, 1};
    engine::Vector2 newSize{1, 1};

    void UpdateCanvas();

protected:
    void Start() override;

private:
    engine::Routine Measure();
};

}  // namespace zolt
