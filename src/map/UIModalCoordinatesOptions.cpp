/*
 * Keeps one position in two forms, because its two actions need different ones: the copy hands the
 * hub a grid position, the jump hands it display numbers. Filling comes before either action,
 * since both read only the stored values.
 */
#include "map/UIModalCoordinatesOptions.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "map/KingdomsHandler.h"
#include "ui/UIModal.h"

#include <fmt/format.h>

namespace zolt {

namespace {
// The cast drops the fraction toward zero: 12.9 becomes 12.
std::int32_t Whole(float value) {
    return static_cast<std::int32_t>(value);
}
}  // namespace

void UIModalCoordinatesOptions::SetInfo(float x, float y, float k) {
    coordinates2D = KingdomsHandler::GetGridPosition(Whole(x), Whole(y), Whole(k));
    coordinates3D = {x, y, k};
    if (coordonatesTitle)
        coordonatesTitle->SetText(fmt::format("Coordinates: [S:{} X:{} Y:{}]", k, x, y));
}

void UIModalCoordinatesOptions::CopyCoordinates() {
    if (GameManager* hub = GameManager::Instance()) hub->CopyCoordinates(coordinates2D);
    UIModal::Hide(&gameObject(), 0);
}

void UIModalCoordinatesOptions::GoToMap() {
    if (GameManager* hub = GameManager::Instance())
        hub->GoToMapCoordinates(Whole(coordinates3D.x), Whole(coordinates3D.y),
                                Whole(coordinates3D.z));
}

}  // namespace zolt
