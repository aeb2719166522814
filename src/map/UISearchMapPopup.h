// `zolt::UISearchMapPopup`: the quick map search. The player picks a kind (an element) and a
// level (the slider popup); a search centres the 2D map on the castle, waits without limit until
// the castle's map cell has arrived (`GameManager.ZoneMapStatus`), and lists the records of that
// kind and level that the 2D map has cached, in the castle's real kingdom (any kingdom when that
// is 0), nearest the castle first. A resource kind with nothing at the level widens level by
// level up to the kind's maximum; monsters and forts never widen. Each search button press shows
// the next result of the same list while kind and level stay (wrapping after the last), and
// centres the 2D map on it; each shown result sends the tracking request with the requested
// level and the number found at it. Without results the kind's no-result notice flashes for 1 s.
//
// An opening clears the last search but keeps the chosen kind; choosing another kind or starting
// a new search stops the routines of the last one. The results are a snapshot of the cache.
// Only the 2D map is read and moved. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "map/MapCacheResource.h"
#include "ui/ShowHideComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::canvas {
class Text;
}

class UISearchMapElement;
class UISearchMapSliderPopup;

class UISearchMapPopup : public ShowHideComponent {
public:
    using Results = std::vector<std::shared_ptr<MapCacheResource>>;

    engine::Ref<UISearchMapSliderPopup> slider;
    engine::Ref<engine::GameObject> searchNotFound;
    engine::Ref<engine::canvas::Text> searchNotFoundLabel;
    MapCacheResource::ResourceType lastSelectedType = MapCacheResource::ResourceType::Monster;
    MapCacheResource::ResourceType lastSearchedType = MapCacheResource::ResourceType::Empty;
    std::int32_t firstSearchResultsNumber = -1;
    std::int32_t lastSearchedLevel = -1;
    std::unique_ptr<Results> lastSearchResult;
    std::int32_t currentResultIndex = 0;
    std::vector<std::int32_t> searchedCellIds;
    float seqDuration = 0.5f;
    engine::Ref<UISearchMapElement> curretElem;

    void OnOpen();
    void ShowSlider(UISearchMapElement* elem);
    void ForceShowSlider(UISearchMapElement* elem, bool force);
    void OnClickedSearch();
    static std::int32_t GetMaxValueForMapRes(MapCacheResource::ResourceType type);
    static bool SearchHasResults(const Results* list);
    bool IsMapLoaded() const;
    void TryShowResult();
    void LogTapSearchMapResources();

    // Every element under the popup, active or not, collected on first use.
    const std::vector<engine::Ref<UISearchMapElement>>& searchElements();

protected:
    void OnEnable() override;

private:
    engine::Routine ShowSliderRoutine(engine::Ref<UISearchMapElement> elem);
    engine::Routine SearchMapCoroutine();
    static std::unique_ptr<Results> Search(MapCacheResource::ResourceType type,
                                           std::int32_t level);

    std::vector<engine::Ref<UISearchMapElement>> searchElements_;
    bool elementsCollected_ = false;
    engine::Tween seq;
};

}  // namespace zolt
