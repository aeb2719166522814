/*
 * Lays the level popup out at the chosen search element and turns the slider's value into
 * CurrentLevel and its text. Show finishes the placement before it calls the base Show, and
 * enabling reads the slider again so that the text and CurrentLevel agree with it. Show and
 * OnEnable also record the scroll position in lastScrollX, the mark that OnElementsScroll measures
 * movement from.
 */
#include "map/UISearchMapSliderPopup.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "map/UISearchMapElement.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zolt {

using engine::canvas::Canvas;
using engine::canvas::RectTransform;

float UISearchMapSliderPopup::ScrollX() const {
    return scrollRect ? scrollRect->horizontalNormalizedPosition() : 0.0f;
}

void UISearchMapSliderPopup::OnEnable() {
    lastScrollX = ScrollX();
    if (slider) OnSliderValueChanged(slider->value());
    ShowHideComponent::OnEnable();
}

void UISearchMapSliderPopup::Show(std::int32_t maxValue, engine::Vector3 position,
                                  MapCacheResource::ResourceType, std::string_view descriptionTextID) {
    lastScrollX = ScrollX();
    if (slider) slider->SetMaxValue(static_cast<float>(maxValue));  // a higher value comes down

    engine::Transform& t = gameObject().transform();
    engine::Vector3 at = t.position();
    at.x = position.x;
    t.SetPosition(at);
    if (const RectTransform* rect = GetComponent<RectTransform>()) {
        Canvas* canvas = Canvas::Find(gameObject());
        const engine::Camera* camera =
            engine::canvas::GraphicRaycaster::EventCameraOf(canvas ? canvas->rootCanvas() : nullptr);
        const auto screen = rect->GetScreenCorners(camera);
        const auto world = rect->GetWorldCorners();
        const float left = screen[0].x, right = screen[2].x;
        const float overflow = UISearchMapElement::ScreenOverflow(left, right);
        // The overflow is in screen units, so it is scaled by world width over screen width: for a
        // popup 200 pixels and 4 units wide, an overflow of 50 moves it 50 / 200 * 4 = 1 unit
        // left. The width test keeps a collapsed rectangle from dividing by zero.
        if (overflow != 0 && right - left > 0) {
            at.x -= overflow / (right - left) * (world[2].x - world[0].x);
            t.SetPosition(at);
        }
    }
    if (arrowRect) {
        engine::Transform& arrow = arrowRect->gameObject().transform();
        engine::Vector3 a = arrow.position();
        // The arrow is aimed only after the popup has its final place, because the shift above may
        // take the popup's middle away from the element. The clamp is in local units: with the
        // default limit, 210 becomes 180.
        a.x = position.x;
        arrow.SetPosition(a);
        engine::Vector3 local = arrow.localPosition();
        local.x = std::clamp(local.x, -arrowMaxXOffset, arrowMaxXOffset);
        arrow.SetLocalPosition(local);
    }
    if (searchElementDescription)
        searchElementDescription->SetText(ScriptLocalization::Translate(descriptionTextID));
    ShowHideComponent::Show();
}

void UISearchMapSliderPopup::OnSliderValueChanged(float value) {
    CurrentLevel = static_cast<std::int32_t>(value);
    if (sliderValueTxt)
        sliderValueTxt->SetText(ScriptLocalization::Translate("Level") + " " +
                                std::to_string(CurrentLevel));
}

void UISearchMapSliderPopup::OnElementsScroll(engine::Vector2 position) {
    // The mark moves only when the limit is passed, so small scrolls add up: from 0.50, a scroll
    // to 0.53 does nothing, but going on to 0.56 is 0.06 away and hides the popup.
    if (std::abs(position.x - lastScrollX) <= minXScrollToHide) return;
    lastScrollX = position.x;
    if (gameObject().activeInHierarchy() && IsShown()) Hide();
}

}  // namespace zolt
