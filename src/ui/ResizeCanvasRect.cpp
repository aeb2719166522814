/*
 * Sizes a canvas to match a dummy canvas, corrected for the different scale of the widget root.
 * The measuring runs as a routine, because the dummy is switched on first and read a frame later.
 */
#include "ui/ResizeCanvasRect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/canvas/RectTransform.h"

namespace zolt {

void ResizeCanvasRect::Start() {
    UpdateCanvas();
}

void ResizeCanvasRect::UpdateCanvas() {
    if (!dummyCanvas || !canvasRect || !widgetRoot) return;
    StartRoutine(Measure());
}

engine::Routine ResizeCanvasRect::Measure() {
    if (dummyCanvas) dummyCanvas->gameObject().SetActive(true);
    co_await engine::EndOfFrame();
    // Checked again, as the references may have become null during the wait.
    if (!dummyCanvas || !canvasRect || !widgetRoot) co_return;
    size = dummyCanvas->size();
    scaleCanvas = dummyCanvas->gameObject().transform().localScale().x;
    scaleWidgets = widgetRoot->transform().localScale().x;
    if (scaleWidgets != 0) {
        // A dummy 1000 wide at scale 0.01, under a root at scale 0.005, gives 1000 * 2 = 2000.
        newSize = size * (scaleCanvas / scaleWidgets);
        canvasRect->SetSize(newSize);
    } else {
        engine::Log::Warning(
            "ResizeCanvasRect: the UI root has scale 0; the canvas keeps its size");
    }
    co_await engine::EndOfFrame();
    if (dummyCanvas) dummyCanvas->gameObject().SetActive(false);
}

}  // namespace zolt
