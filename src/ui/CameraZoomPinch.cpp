/*
 * Derives the shared flag afresh from the touch count, so a third finger clears it.
 */
#include "ui/CameraZoomPinch.h"

#include "engine/Input.h"

namespace zolt {

void CameraZoomPinch::OnEnable() {
    inZoom = false;
}

void CameraZoomPinch::Update() {
    inZoom = engine::Input::touchCount() == 2;
}

}  // namespace zolt
