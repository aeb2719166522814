// `zolt::UISearchMapSliderPopup`: the level chooser of the map search, a canvas-UI popup over the
// element it was opened for: a whole-number slider (maximum per kind), the chosen level as the
// term "Level" and the number, and the kind's description. `Show` moves it (and its arrow, within
// `arrowMaxXOffset` of its middle) to the element's x and keeps it on screen; a horizontal scroll
// of the elements by more than `minXScrollToHide` (normalized) hides it. Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "map/MapCacheResource.h"
#include "ui/ShowHideComponent.h"

#include <cstdint>
#include <string_view>

namespace zolt {

namespace engine::canvas {
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine::canvas

class UISearchMapSliderPopup : public ShowHideComponent {
public:
    engine::Ref<engine::canvas::Slider> slider;
    engine::Ref<engine::canvas::Text> sliderValueTxt;
    engine::Ref<engine::canvas::Text> searchElementDescription;
    engine::Ref<engine::canvas::ScrollRect> scrollRect;
    engine::Ref<engine::canvas::RectTransform> arrowRect;
    float minXScrollToHide = 0.05f;
    float arrowMaxXOffset = 180;
    float lastScrollX = 0;
    std::int32_t CurrentLevel = 0;

    // `type` is not read.
    void Show(std::int32_t maxValue, engine::Vector3 position, MapCacheResource::ResourceType type,
              std::string_view descriptionTextID);
    void OnSliderValueChanged(float value);
    void OnElementsScroll(engine::Vector2 position);

protected:
    void OnEnable() override;

private:
    float ScrollX() const;
};

}  // namespace zolt
